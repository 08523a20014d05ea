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

Data::ProductPtr ProductFiles::LoadBuiltInProduct(const QString& id)
{
    using Headers = std::vector<Data::ProductHeader>;
    const QByteArray list = LoadContentText(DataPaths::ProductHeadersFile);
    if (list.isEmpty())
        return nullptr;

    for (const auto& header : JsonHelper::TryRead<Headers>(list, DataPaths::ProductHeadersFile).value_or(Headers())) {
        const QByteArray document = header.id == id ? LoadContentText(header.url) : QByteArray();
        if (document.isEmpty())
            continue;
        try {
            Data::ProductPtr product = Data::Product::FromJson(document);
            product->PopulateDictionariesNow();
            return product;
        } catch (const Json::ParseError&) {
            Log::Error(u"Issue with json "_s + header.url);
        }
    }
    return nullptr;
}

} // namespace Helvard::Controllers
