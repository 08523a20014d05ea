/*
 * Runs the built program as a child process and judges it by its exit, its output and the files it
 * leaves. Two tests differ: one calls the option parser directly, the other hands the desktop
 * entry to an outside validator. Short runs go through a helper that collects the status and both
 * output channels. The two data folder tests drive their own process instead, poll it under a
 * deadline, and then send a signal to see how it ends.
 */
#include "platform/io/Files.h"
#include "shell/LaunchOptions.h"
#include "support/Printers.h"
#include "support/TestBackend.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>

namespace Helvard::Shell {
namespace {

struct Outcome {
    int status;
    QByteArray output;
    QByteArray errors;
};

// The checks are of the non-fatal kind because an ASSERT_ macro returns nothing and cannot stand
// in a function with a result. After a timeout of two minutes the caller still gets what was read
// so far.
Outcome RunApp(const QStringList& arguments, bool withDisplay = true)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!withDisplay) {
        // Qt can find a platform through each of the three, so leaving one in place might still
        // give the program a display.
        for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            environment.remove(name);
    }
    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(QCoreApplication::applicationDirPath() + u"/helvard"_s, arguments);
    EXPECT_TRUE(app.waitForFinished(120'000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    return {app.exitCode(), app.readAllStandardOutput(), app.readAllStandardError()};
}

TEST(CommandLine, ReadsEveryOption)
{
    const LaunchOptions options = ParseCommandLine(
        u"helvard --data-dir d --size 820x1180 --config :/settings.json --development-host https://x/share/1"_s.split(
            u' '));
    EXPECT_EQ(options.dataFolder, u"d"_s);
    EXPECT_EQ(options.windowSize, QSize(820, 1180));
    EXPECT_EQ(options.settings, Files::Read(u":/settings.json"_s));
    EXPECT_EQ(options.setup, Setup::DevelopmentHost);
    EXPECT_EQ(options.link, u"https://x/share/1"_s);
}

TEST(CommandLine, HelpNeedsNoDisplay)
{
    const Outcome outcome = RunApp({u"--help"_s}, false);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.output.contains("--data-dir"));
    // Shows that the environment really lacks a display; otherwise the help run above could pass
    // with one present.
    EXPECT_TRUE(RunApp({}, false).errors.contains("no display"));
}

TEST(CommandLine, BadInputEndsTheProgramWithOneLine)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(u"settings.json"_s);
    // The JSON breaks off inside the secret, where a message that quotes the faulty input would
    // reveal it.
    Files::Write(file, R"({"backEnd": {"secret": "hunter2)");
    // A sound object, then zeros up to 300 MB; the file is sparse and takes no room.
    const QString huge = folder.filePath(u"huge.json"_s);
    Files::Write(huge, R"({"backEnd": {"secret": "hunter2"}})");
    ASSERT_TRUE(QFile(huge).resize(300'000'000));

    const std::pair<QStringList, const char*> cases[] = {
        {{u"--frobnicate"_s}, "Unknown option"},
        {{u"--size"_s, u"0x0"_s}, "not a window size"},
        {{u"--config"_s, file + u".missing"_s}, "cannot be read"},
        {{u"--config"_s, file}, "not a JSON object"},
        {{u"--config"_s, huge}, "is larger than 1024 kB"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const Outcome outcome = RunApp(arguments);
        SCOPED_TRACE(outcome.errors.toStdString());
        EXPECT_EQ(outcome.status, 1);
        EXPECT_TRUE(outcome.errors.contains(complaint));
        EXPECT_EQ(outcome.errors.count('\n'), 1);
        EXPECT_FALSE(outcome.errors.contains("hunter2"));
    }
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    // Without the hidden flag the iterator passes over dot folders such as .cache. A folder that
    // does not exist gives an empty list.
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();)
        files.append(entry.next());
    return files;
}

TEST(CommandLine, ADataFolderThatCannotBeWrittenSaysSoInAWindowTooUntilItIsClosed)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(u"file"_s);
    // No folder can be made below a regular file, even by root, so the case does not depend on the
    // account that runs the test.
    ASSERT_TRUE(Files::Write(file, "a file, not a folder"));
    QProcess app;
    // The wait for output below watches the current read channel, which is standard output unless
    // set otherwise.
    app.setReadChannel(QProcess::StandardError);
    app.start(QCoreApplication::applicationDirPath() + u"/helvard"_s, {u"--data-dir"_s, file + u"/inside"_s});
    ASSERT_TRUE(app.waitForStarted());
    QByteArray errors;
    QDeadlineTimer deadline(60'000);
    // Output may arrive in pieces, so they are added up until a line is whole. The loop also ends
    // after 60 seconds or once the program has stopped.
    while (!errors.contains('\n') && !deadline.hasExpired() && app.state() == QProcess::Running) {
        app.waitForReadyRead(100);
        errors += app.readAllStandardError();
    }
    EXPECT_EQ(errors, "helvard: The data folder " + file.toUtf8() + "/inside cannot be written\n");

    EXPECT_FALSE(app.waitForFinished(2000)) << "The window waits for the user";
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30'000));
    // An unhandled SIGTERM would count as a crash, so a normal exit shows that the program handles
    // the signal. The status stays 1 for the failure, while the same signal ends a sound run with
    // 0 in the cache test.
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 1);
}

bool HasSocket(const QString& folder)
{
    // On Unix this filter is what lists sockets; a filter for plain files leaves them out.
    return !QDir(folder).entryList({u"helvard-*"_s}, QDir::System).isEmpty();
}

TEST(CommandLine, WithADataFolderTheAppKeepsItsCachesThereAndEndsOnTheSystemsRequest)
{
    const Testing::TestBackend backend;
    const QTemporaryDir folder;
    const QString home = folder.filePath(u"home"_s);
    const QString userCache = folder.filePath(u"cache"_s);
    const QString dataFolder = folder.filePath(u"data"_s);
    const QString settings = folder.filePath(u"settings.json"_s);
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(userCache));
    ASSERT_TRUE(Files::Write(settings, backend.SettingsJson()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_CACHE_HOME"_s, userCache);
    // Either variable, if inherited, would move a cache to a place that this test does not look
    // at.
    environment.remove(u"QML_DISK_CACHE_PATH"_s);
    environment.remove(u"MESA_SHADER_CACHE_DIR"_s);
    // Where the app keeps its socket.
    environment.insert(u"XDG_RUNTIME_DIR"_s, folder.path());

    // Qt keeps the programs that it links once the window shows; the second start finds them.
    const QString programs = dataFolder + u"/Cache/qtshadercache-"_s + QSysInfo::buildAbi();
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QCoreApplication::applicationDirPath() + u"/helvard"_s,
                  {u"--data-dir"_s, dataFolder, u"--config"_s, settings});
        ASSERT_TRUE(app.waitForStarted());
        QDeadlineTimer deadline(60'000);
        // Files in the user's cache end the wait too, so a misplaced cache fails the checks at the
        // end instead of using up the 60 seconds. The wait for the program's end doubles as a
        // pause of 100 ms and stops the loop if the program quits. In the second round the linked
        // programs are already there, so the socket alone decides.
        while (!(HasSocket(folder.path()) && (!FilesBelow(programs).isEmpty() || !FilesBelow(userCache).isEmpty())) &&
               !deadline.hasExpired() && !app.waitForFinished(100)) {
        }
        ASSERT_EQ(app.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(app.processId()), signal);
        ASSERT_TRUE(app.waitForFinished(30'000));

        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0);
        // A socket left behind would also satisfy the next round's wait before the new process is
        // ready.
        EXPECT_FALSE(HasSocket(folder.path()));
    }
    EXPECT_THAT(FilesBelow(programs), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(FilesBelow(dataFolder + u"/Cache/qmlcache"_s), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(FilesBelow(userCache), testing::IsEmpty());
    EXPECT_THAT(FilesBelow(home), testing::IsEmpty());
}

TEST(CommandLine, ADisplayThatCannotBeOpenedEndsTheProgramWithOneLine)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With either variable set, Qt could pick another platform and not try the display named
    // below.
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.insert(u"DISPLAY"_s, u":4093"_s);
    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(QCoreApplication::applicationDirPath() + u"/helvard"_s);
    ASSERT_TRUE(app.waitForFinished(60'000));
    const QByteArray errors = app.readAllStandardError();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 1);
    EXPECT_EQ(errors, "helvard: The display \":4093\" cannot be opened\n");
}

TEST(CommandLine, TheDesktopEntryPassesTheValidator)
{
    QProcess validator;
    validator.start(u"desktop-file-validate"_s, {Testing::TestFile(u"../resources/desktop/helvard.desktop"_s)});
    ASSERT_TRUE(validator.waitForFinished(30'000)) << "desktop-file-validate, of desktop-file-utils, is missing";
    EXPECT_EQ(validator.exitCode(), 0) << validator.readAllStandardOutput().toStdString();
    // The validator can print a warning and still exit with 0, so its silence is checked as well.
    EXPECT_EQ(validator.readAllStandardOutput(), "");
}

} // namespace
} // namespace Helvard::Shell
