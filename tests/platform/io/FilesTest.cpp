/*
 * Drives Files and Preferences against real folders on disk and checks both what is stored and
 * what reaches the log. It covers paths that climb out of their folder, a write broken off by the
 * system's file size limit, and preferences read back by a second object or from a truncated file.
 */
#include "platform/io/Files.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace Helvard {
namespace {

class FilesTest : public testing::Test, protected Testing::TestPlatform {};

TEST_F(FilesTest, PathsStayInsideTheirFolder)
{
    EXPECT_EQ(Files::PathInside(u"/data"_s, u"Côte d'Ivoire.json"_s), u"/data/Côte d'Ivoire.json"_s);
    EXPECT_EQ(Files::PathInside(u"/data/"_s, u"/a/./b..c"_s), u"/data/a/b..c"_s);
    EXPECT_TRUE(log.Problems().isEmpty());

    // The path "a/../../x" starts inside but ends one level above the folder. The suffix takes the
    // literal's length, so the null in "a\0b" is part of the string.
    const QStringList escapes{u".."_s, u"../x"_s, u"a/../../x"_s, u"..\\x"_s, u""_s, u"/."_s, u"a\0b"_s};
    for (const QString& path : escapes)
        EXPECT_FALSE(Files::PathInside(u"/data"_s, path)) << path.toStdString();
    EXPECT_EQ(log.Problems().size(), escapes.size());
}

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    const QString folder = folders.Data() + u"/new/folder"_s;
    ASSERT_TRUE(Files::Write(folder + u"/file"_s, "old"));
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        // Only the soft limit drops to 100 bytes. The hard limit stays, because an ordinary
        // process could not raise it again afterwards.
        const rlimit nearlyFull{100, usual.rlim_max};
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write return an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        for (const int size : {1000, 1'000'000})
            EXPECT_FALSE(Files::Write(folder + u"/file"_s, QByteArray(size, 'x')));
    }
    EXPECT_EQ(Files::Read(folder + u"/file"_s), "old");
    // Hidden files are listed too, so a leftover of the failed writes would show up.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"file"_s});
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Could not write"_s));
}

TEST_F(FilesTest, PreferencesSurviveARestartAndDamage)
{
    preferences.SetString(u"name"_s, u"Päivi"_s);
    preferences.SetInt(u"count"_s, 3);
    // Floats near 1.7 billion lie 128 apart, so this literal is already 1700000000 before it is
    // stored.
    preferences.SetFloat(u"time"_s, 1700000001.0f);
    ASSERT_TRUE(preferences.Save());

    const Preferences restarted(folders.Data());
    EXPECT_EQ(restarted.GetString(u"name"_s), u"Päivi"_s);
    EXPECT_EQ(restarted.GetInt(u"count"_s), 3);
    EXPECT_EQ(restarted.GetFloat(u"time"_s), 1700000000.0f);
    EXPECT_EQ(restarted.GetInt(u"name"_s, 7), 7);

    Files::Write(folders.Data() + u'/' + Preferences::FileName, "{\"name\":");
    EXPECT_FALSE(Preferences(folders.Data()).HasKey(u"name"_s));
    EXPECT_TRUE(log.Has(LogLevel::Error, u"damaged"_s));
}

} // namespace
} // namespace Helvard
