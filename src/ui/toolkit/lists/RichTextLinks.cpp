/*
 * Reduces rich text to its links and handles clicks on them. Everything outside the link tags is
 * escaped, so other markup shows as plain characters. A click is resolved to a link through the
 * parent label and handed to `Follow`, which either emits a signal or opens the address.
 */
#include "ui/toolkit/lists/RichTextLinks.h"

#include "ui/toolkit/links/WebAddress.h"

#include <QRegularExpression>
#include <QUrl>

namespace Helvard::UI {

namespace {

QString Literal(const QString& text)
{
    // Escaping comes first; the other way round, the inserted line breaks would be escaped too and
    // appear as text.
    return text.toHtmlEscaped().replace(u'\n', u"<br>"_s);
}

} // namespace

QString RichTextLinks::LinksOnly(const QString& text)
{
    // The lazy body ends at the first closing tag, so two links on a line stay separate. The dot
    // does not match a line break, so a link text that spans lines is treated as plain text.
    static const QRegularExpression link(uR"re(<(?:a href|link)="([^"<>]*)">(.*?)</(?:a|link)>)re"_s);
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
        styled += Literal(text.sliced(done, match.capturedStart() - done));
        // Passing both values in one `arg` call keeps a "%2" inside the address from being
        // replaced.
        styled += uR"(<a href="%1">%2</a>)"_s.arg(match.captured(1), Literal(match.captured(2)));
        done = match.capturedEnd();
    }
    return styled + Literal(text.sliced(done));
}

QString RichTextLinks::LinkAt(QPointF position) const
{
    const QPointF inLabel = mapToItem(parentItem(), position);
    QString link;
    // Called by name on the label. If the call fails, `link` stays empty, which `OnClick` treats
    // as no link.
    QMetaObject::invokeMethod(parentItem(), "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, inLabel.x()),
                              Q_ARG(qreal, inLabel.y()));
    return link;
}

void RichTextLinks::OnClick(QPointF position)
{
    if (const QString link = LinkAt(position); !link.isEmpty())
        Follow(link);
}

void RichTextInternalLinkOpener::Follow(const QString& linkId)
{
    Log::Info(u"Internal link pressed to "_s + linkId);
    emit OnLinkPressed(linkId);
}

void RichTextLinkOpener::Follow(const QString& linkId)
{
    if (OpenOrCopyWebAddress(linkId))
        Log::Info(u"Hyperlink pressed to "_s + linkId);
}

} // namespace Helvard::UI
