/*
 * Builds paths under the data and cache folders that AppFolders gives. Fixed names are simply
 * joined on, while names from outside go through Files::PathInside and may give nothing.
 */
#include "app/persistence/DataPaths.h"

#include "platform/core/Log.h"
#include "platform/io/AppFolders.h"
#include "platform/io/Files.h"

namespace Helvard::Controllers {

QString DataPaths::InDataFolder(const QString& path)
{
    return AppFolders::Instance().Data() + path;
}

QString DataPaths::SharedPicturesDirectory()
{
    return AppFolders::Instance().Cache() + u"/Shared pictures"_s;
}

std::optional<QString> DataPaths::ProductPath(const QString& country, const QString& productUrl)
{
    // Two steps, so that the url is held to the country's own folder and not just to the products
    // folder.
    const std::optional<QString> folder = Files::PathInside(ProductsDirectory(), country);
    return folder ? Files::PathInside(*folder, productUrl) : std::nullopt;
}

std::optional<QString> DataPaths::TranslationPath(const QString& languageKey)
{
    return FileInFolder(LocalTranslationDirectory(), languageKey + u".json"_s);
}

std::optional<QString> DataPaths::FileInFolder(const QString& folder, const QString& fileName)
{
    // "a/b.json" would still lie inside the folder, so a sub-folder has to be ruled out
    // separately.
    if (!fileName.contains(u'/'))
        return Files::PathInside(folder, fileName);
    Log::Error(u"Refused the file name \"%1\": it is not directly inside %2"_s.arg(fileName, folder));
    return std::nullopt;
}

} // namespace Helvard::Controllers
