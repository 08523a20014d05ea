/*
 * Deletes the app's entries path by path and carries on after a failure, so that one stubborn
 * entry does not keep the rest. A list of paths covers the data folder. The cache folder joins
 * that list only when it lies inside the data folder; otherwise a separate step takes the packages
 * and shared pictures out of it. Both places test the same prefix, so exactly one of them deals
 * with the cache.
 */
#include "app/persistence/UserDataRemoval.h"

#include "app/persistence/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/io/AppFolders.h"
#include "platform/io/Preferences.h"
#include "platform/packages/ContentStore.h"

#include <QDir>
#include <QFileInfo>

namespace Helvard::Controllers {
namespace {

// A path where nothing exists counts as deleted, so a repeated removal still succeeds.
bool Delete(const QString& path)
{
    // With a trailing "/" a link would pass for the folder behind it. Qt follows no link further down.
    const QFileInfo entry(QDir::cleanPath(path));
    // `exists` looks through a link and is false when the target is gone, so the second test is
    // what gets a dangling link deleted too.
    if (!entry.exists() && !entry.isSymbolicLink())
        return true;

    // `isDir` is also true for a link to a folder. Without the second test the recursive removal
    // would work on the folder behind the link.
    const bool isFolder = entry.isDir() && !entry.isSymbolicLink();
    const bool deleted = isFolder ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
    if (!deleted)
        Log::Error(u"Could not delete "_s + entry.filePath());
    return deleted;
}

QStringList OwnEntries()
{
    const AppFolders& folders = AppFolders::Instance();
    QStringList paths{folders.Data() + u'/' + Preferences::FileName,
                      DataPaths::LocalMarineRolesPath(),
                      DataPaths::LocalRolesPath(),
                      DataPaths::LocalBuildingTypesPath(),
                      DataPaths::LocalVesselTypesPath(),
                      DataPaths::LocalProductFamiliesPath(),
                      DataPaths::LocalCountriesPath(),
                      DataPaths::LocalDomainPath(),
                      DataPaths::LocalComponentTranslationPath(),
                      DataPaths::LocalMarineCountriesPath(),
                      DataPaths::SavedDesignDirectory(),
                      DataPaths::SettingsDirectory(),
                      DataPaths::CustomDirectory(),
                      DataPaths::ProductsDirectory(),
                      DataPaths::LocalTranslationDirectory(),
                      DataPaths::RulesFolderPath(),
                      DataPaths::LogFilesFolder()};
    // The added slash keeps a sibling out: with the data folder "/a/app", "/a/app/cache" is listed
    // but "/a/app-cache" is not.
    if (folders.Cache().startsWith(folders.Data() + u'/'))
        paths << folders.Cache();
    return paths;
}

/// A cache folder of the system's holds more than the app's content: only the packages and the shared pictures go.
bool DeleteOwnCacheEntries()
{
    const AppFolders& folders = AppFolders::Instance();
    if (folders.Cache().startsWith(folders.Data() + u'/'))
        return true;
    bool deletedAll = true;
    if (Packages::ContentStore* content = Packages::ContentStore::Find(); content && !content->ClearCache()) {
        Log::Error(u"Could not delete the content packages"_s);
        deletedAll = false;
    }
    // `Delete` stands first, because `&&` would skip it once the packages had failed.
    return Delete(DataPaths::SharedPicturesDirectory()) && deletedAll;
}

} // namespace

bool DeleteSavedProducts()
{
    return Delete(DataPaths::ProductsDirectory());
}

bool DeleteUserFiles()
{
    bool deletedAll = true;
    for (const QString& path : OwnEntries())
        deletedAll = Delete(path) && deletedAll;
    return DeleteOwnCacheEntries() && deletedAll;
}

} // namespace Helvard::Controllers
