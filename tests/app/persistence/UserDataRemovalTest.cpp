/*
 * Checks that DeleteUserFiles removes saved designs, downloaded packages and shared pictures but
 * leaves the other files of the cache. The fixture points the XDG variables to a temporary folder
 * before the test asks for any path, and puts them back at the end.
 */
#include "app/persistence/UserDataRemoval.h"
#include "app/persistence/DataPaths.h"
#include "platform/core/FrameLoop.h"
#include "platform/io/AppFolders.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/packages/ContentStore.h"
#include "support/LogCapture.h"
#include "support/VirtualTime.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Helvard::Controllers {
namespace {

/// The system's own places, as the app uses them when no data folder is named.
class SystemFolders : public testing::Test {
protected:
    SystemFolders()
    {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            // A variable that was not set is read as empty and put back as empty, which the XDG
            // rules treat like unset.
            m_saved.emplace_back(variable, qgetenv(variable));
            qputenv(variable, temporary.filePath(QString::fromLatin1(variable)).toUtf8());
        }
    }
    ~SystemFolders() override
    {
        for (const auto& [variable, value] : m_saved)
            qputenv(variable, value);
    }

    QTemporaryDir temporary;

private:
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

TEST_F(SystemFolders, AResetTakesTheContentAndTheSharedPicturesButNothingElseOfTheCache)
{
    const Testing::LogCapture log;
    Testing::VirtualTime time;
    const FrameLoop loop{time};
    const AppFolders folders;
    // If the cache lay inside the data folder, clearing the data would take the kept files along.
    ASSERT_FALSE(folders.Cache().startsWith(folders.Data()));
    const Preferences preferences{folders.Data()};
    const Packages::ContentStore content{folders.Cache() + u"/Packages"_s, AppFolders::Packaged() + u"/Content"_s};

    const QStringList gone{DataPaths::SavedDesignDirectory() + u"/lobby.json"_s,
                           folders.Cache() + u"/Packages/0123abcd.zip"_s,
                           DataPaths::SharedPicturesDirectory() + u"/Fjord - Front view.png"_s};
    // The second file is a picture outside the shared pictures folder, so deleting by file type
    // alone would fail the test.
    const QStringList kept{folders.Cache() + u"/qmlcache/screen.qmlc"_s, folders.Cache() + u"/notes.png"_s};
    // The files must exist first, or the check that they are gone would prove nothing.
    for (const QString& path : gone + kept)
        ASSERT_TRUE(Files::Write(path, "x")) << qPrintable(path);

    EXPECT_TRUE(DeleteUserFiles());
    for (const QString& path : gone)
        EXPECT_FALSE(QFileInfo::exists(path)) << qPrintable(path);
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
}

} // namespace
} // namespace Helvard::Controllers
