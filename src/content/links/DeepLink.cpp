/*
 * Splits a link at its slashes and tells its kind by a marker segment and the length of the last
 * one.
 */
#include "content/links/DeepLink.h"

#include "platform/core/Failure.h"

#include <QStringList>
#include <QUrl>

namespace Helvard::Content {
namespace {

constexpr qsizetype LongestArticleCode = 20;

// Positions after the scheme is removed: the host is 0, "#" is 1 and "edit" is 2.
enum EditSegment { Country = 3, Product = 4, ArticleCode = 5 };

} // namespace

DeepLink ParseDeepLink(const QString& link)
{
    QStringList segments = QString(link).remove(u"https://"_s).split(u'/');
    // Decoded after the split, so that an escaped slash stays within its segment.
    for (QString& segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    const QString last = segments.last();

    // The search starts behind the host.
    const bool share = segments.indexOf(u"share", 1) > 0;
    if (!share && !segments.contains(u"edit"))
        return {};
    // An empty id would be asked of the back end as it stands.
    if (last.isEmpty())
        throw Failure(u"It does not name a design"_s);
    // With "edit", 20 characters still make an article code, and 21 a shared design.
    if (share || last.size() > LongestArticleCode)
        return SharedDesignLink{last};
    // The size is tested first, as the indexing after it relies on it.
    if (segments.size() <= ArticleCode || segments[Country].isEmpty() || segments[Product].isEmpty())
        throw Failure(u"It does not name a country, a product and a design"_s);
    return PredesignLink{segments[Country], segments[Product], last};
}

} // namespace Helvard::Content
