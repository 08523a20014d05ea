/*
 * Stores product lists and product documents as raw files and reads the lists back, while the
 * timestamp of a document is kept apart, in the preferences. A path is built first and can come
 * back empty, in which case nothing is written or read. Lists fall back from the data folder to
 * the packaged files. The built-in product takes another way: it is awaited as content text, first
 * the header list, then the document that a matching header points to.
 */
#include "app/persistence/ProductFiles.h"

#include "app/persistence/ContentText.h"
#include "app/persistence/DataPaths.h"
#include "app/persistence/JsonHelper.h"
#include "data/catalogue/Product.h"
#include "platform/io/AppFolders.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"

#include <QFileInfo>

namespace Helvard::Controllers {
namespace {

std::optional<QString> ListPath(const QString& folder, const QString& country)
{
    return Files::PathInside(folder, country + u".json"_s);
}

// The country is part of the key, so one product can hold a different timestamp for each: id "42"
// under "global" gives "global-42".
QString TimestampKey(const QString& productId, const QString& country)
{
    return country + u'-' + productId;
}

} // namespace

bool ProductFiles::SaveProductsJson(const QString& country, const QByteArray& content)
{
    const std::optional<QString> path = ListPath(DataPaths::ProductsDirectory(), country);
    return path && Files::Write(*path, content);
}

std::optional<QByteArray> ProductFiles::LoadProductsFile(const QString& country)
{
    const QString packaged = AppFolders::Packaged() + DataPaths::BuiltInProductsDirectory;
    for (const QString& folder : {DataPaths::ProductsDirectory(), packaged}) {
        const std::optional<QString> path = ListPath(folder, country);
        // Both folders are combined with the same country, so a name refused in the first is not
        // tried in the second.
        if (!path)
            break;
        if (std::optional<QByteArray> content = Files::Read(*path))
            return content;
    }
    return std::nullopt;
}

bool ProductFiles::SaveProductJson(const QString& productUrl, const QString& country, const QByteArray& content)
{
    const std::optional<QString> path = DataPaths::ProductPath(country, productUrl);
    return path && Files::Write(*path, content);
}

bool ProductFiles::SaveProductTimestamp(const QString& productId, const QString& country, const QString& timestamp)
{
    // Nothing here checks that the document was stored. Call it only after `SaveProductJson`
    // succeeded, or the new timestamp would vouch for the older document still on disk.
    Preferences::Instance().SetString(TimestampKey(productId, country), timestamp);
    return Preferences::Instance().Save();
}

QString ProductFiles::FetchProductTimestamp(const QString& productId, const QString& productUrl, const QString& country)
{
    const std::optional<QString> path = DataPaths::ProductPath(country, productUrl);
    if (!path || !QFileInfo(*path).isFile())
        return u"0"_s;
    return Preferences::Instance().GetString(TimestampKey(productId, country), u"0"_s);
}

// The id is taken by value because the coroutine can be suspended after the caller's string is
// gone. `product` is written through a reference and has to outlive the routine.
Routine ProductFiles::FetchBuiltInProduct(QString id, Data::ProductPtr& product)
{
    using Headers = std::vector<Data::ProductHeader>;
    product = nullptr;
    QByteArray list;
    co_await FetchContentText(DataPaths::ProductHeadersFile, list);
    if (list.isEmpty())
        co_return;

    // A list that does not parse becomes an empty one, so the loop is skipped and `product` stays
    // null.
    const Headers headers = JsonHelper::TryRead<Headers>(list, DataPaths::ProductHeadersFile).value_or(Headers());
    for (const Data::ProductHeader& header : headers) {
        if (header.id != id)
            continue;
        QByteArray document;
        co_await FetchContentText(header.url, document);
        if (document.isEmpty())
            continue;
        try {
            // The product is handed over only once its dictionaries are filled. A `ParseError` on
            // the way leaves `product` null, and the loop goes on to a later header with the same
            // id, as it does after an empty document.
            Data::ProductPtr parsed = Data::Product::FromJson(document);
            parsed->PopulateDictionariesNow();
            product = std::move(parsed);
        } catch (const Json::ParseError&) {
            Log::Error(u"Issue with json "_s + header.url);
        }
        if (product)
            co_return;
    }
}

} // namespace Helvard::Controllers
