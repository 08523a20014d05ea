/*
 * Tests the log file of a run and the error reports sent to the backend. `LoggingApp` starts an
 * app with chosen report switches against a test backend and a stepped clock; the tests then log
 * or throw, let time pass, and look at the file, the recorded exchanges or the captured messages.
 * The file tests cover its format, halting and name clashes, and the report tests cover when
 * reports are sent, loops and limits.
 */
#include "app/AppController.h"
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/persistence/DataPaths.h"
#include "platform/io/Files.h"
#include "support/TestBackend.h"
#include "support/TestPlatform.h"

#include <QDateTime>
#include <QDir>

#include <gmock/gmock.h>

namespace Helvard::Controllers {
namespace {

using testing::ContainsRegex;
using Testing::Fault;
using testing::HasSubstr;
using testing::Not;

struct LoggingApp {
    // The switches are spliced in as JSON text: `{"error": false}` becomes `{"errorReports":
    // {"error": false}}`.
    explicit LoggingApp(const QByteArray& switches = "{}", Setup setup = Setup::Release)
        : platform(backend.SettingsJson(R"({"errorReports": )" + switches + "}")), app(setup)
    {
        platform.time.Step();
    }

    std::string File() const { return Files::Read(logging.CurrentLogPath()).value_or("").toStdString(); }

    /// How many reports an error leads to.
    std::size_t ReportsOfAnError()
    {
        // Lets start-up traffic finish before the exchanges are cleared, so that only what the
        // error causes is counted. The second wait gives the report time to reach the backend.
        Settle();
        backend.ClearExchanges();
        ErrorLoggingController::ThrowTestError();
        Settle();
        return backend.Exchanges(u"/logs/error/mobile"_s).size();
    }

    void Settle()
    {
        // The condition is never met, so the stepping runs to its limit; the result tells nothing
        // and is dropped.
        std::ignore = platform.time.StepUntil([] { return false; }, 5);
    }

    // Members are built in this order: the platform takes its settings from the backend, and the
    // controller comes after the app.
    Testing::TestBackend backend;
    Testing::TestPlatform platform;
    AppController app;
    ErrorLoggingController logging;
};

TEST(RunLog, HasARecordForEachMessageAndAStackTraceForErrors)
{
    const LoggingApp run("{}", Setup::Development);
    // The pattern below must match the whole file, so a trace written after this warning would
    // fail the test.
    Log::Write(LogLevel::Warning, u"Grüße"_s, u"unused"_s);
    Log::Write(LogLevel::Error, u"Broken"_s, u"here\nthere"_s);

    // A year and five numbers without leading zeros, such as 2031-3-7-9-5-0.log.
    EXPECT_THAT(run.logging.CurrentLogPath().toStdString(),
                ContainsRegex("/Logs/[0-9]{4}(-([0-9]|[1-5][0-9])){5}\\.log$"));
    EXPECT_THAT(run.File(), testing::MatchesRegex("[0-9.]+: Log: Started writing to [^\n]*\n"
                                                  "[0-9.]+: Warning: Grüße\n[0-9.]+: Error: Broken\nhere\nthere\n"));
}

TEST(RunLog, SkipsWhatIsLoggedWhileItIsHaltedAndOutlivesItsFolder)
{
    LoggingApp run;
    run.logging.HaltLogging();
    Log::Info(u"unheard"_s);
    run.logging.ContinueLogging();
    Log::Info(u"heard"_s);
    // The colon and space matter: a bare "heard" would also be found inside "unheard".
    EXPECT_THAT(run.File(), AllOf(HasSubstr("Started writing"), HasSubstr(": heard"), Not(HasSubstr("unheard"))));

    run.logging.HaltLogging();
    // Removed while halted, so the next message can only be read back if the folder and file are
    // made again.
    QFileInfo(run.logging.CurrentLogPath()).dir().removeRecursively();
    run.logging.ContinueLogging();
    Log::Info(u"again"_s);
    EXPECT_THAT(run.File(), HasSubstr("again"));
}

TEST(RunLog, LeavesTheLogOfAnEarlierStartInTheSameSecondAlone)
{
    Testing::TestPlatform platform;
    AppController app;
    // What starts in this second and the next ones left, so that the test holds across a change of the second.
    const QDir folder(DataPaths::LogFilesFolder());
    ASSERT_TRUE(folder.mkpath(u"."_s));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    // Takes the names of this second and the next two, so the controller meets a taken name even
    // if it starts slightly later.
    for (int second = 0; second < 3; ++second) {
        earlier.append(folder.filePath(now.addSecs(second).toString(u"yyyy-M-d-H-m-s") + u".log"_s));
        ASSERT_TRUE(Files::Write(earlier.back(), "an earlier start\n"));
    }
    ErrorLoggingController logging;
    platform.time.Step();
    Log::Info(u"this start"_s);

    for (const QString& path : earlier)
        EXPECT_EQ(Files::Read(path), "an earlier start\n");
    EXPECT_FALSE(earlier.contains(logging.CurrentLogPath()));
    // A taken name gets a number before the extension, such as " (2).log".
    EXPECT_THAT(logging.CurrentLogPath().toStdString(), ContainsRegex(" \\([2-4]\\)\\.log$"));
    EXPECT_THAT(Files::Read(logging.CurrentLogPath()).value_or("").toStdString(),
                AllOf(HasSubstr("Started writing"), HasSubstr(": this start")));
}

TEST(ErrorReports, NeedBothSwitchesAndARelease)
{
    // The first line is the baseline with one report; each other line changes a single condition
    // and expects none.
    EXPECT_EQ(LoggingApp().ReportsOfAnError(), 1U);
    EXPECT_EQ(LoggingApp(R"({"error": false})").ReportsOfAnError(), 0U);
    EXPECT_EQ(LoggingApp(R"({"weberror": false})").ReportsOfAnError(), 0U);
    EXPECT_EQ(LoggingApp("{}", Setup::Development).ReportsOfAnError(), 0U);
}

TEST(ErrorReports, DoNotReportTheirOwnSuccessOrFailure)
{
    // With these levels switched on too, a line logged about the delivery itself would be sent as
    // a further report and raise the count above 1.
    LoggingApp run(R"({"log": true, "weblog": true, "warning": true, "webwarning": true})");
    EXPECT_EQ(run.ReportsOfAnError(), 1U);
    run.backend.Inject(u"/logs/"_s, Testing::Fault::Fail(500));
    EXPECT_EQ(run.ReportsOfAnError(), 1U);
    EXPECT_TRUE(run.platform.log.Has(LogLevel::Warning, u"Error request failed: "_s));
    EXPECT_THAT(run.File(), Not(HasSubstr("test-secret")));

    run.backend.ClearFaults();
    // The cut-off is logged as an error, the level that is reported by default, and still must not
    // lead to a second report.
    run.backend.Inject(u"/logs/"_s, Fault::Oversize(200'000'000));
    EXPECT_EQ(run.ReportsOfAnError(), 1U);
    EXPECT_TRUE(run.platform.log.Has(LogLevel::Error, u"Cut off the answer from "_s));
}

TEST(ErrorReports, GiveUpWithinAMinuteAndAreFewAtOnce)
{
    LoggingApp run;
    run.Settle();
    // The answer comes far later than the time advanced below, so these reports can only end by
    // timeout.
    run.backend.Inject(u"/logs/"_s, Fault::Delay(std::chrono::hours(1)));
    // Two more than may be under way, so exactly two are dropped, each with a warning.
    for (std::size_t error = 0; error < ErrorLoggingController::MaximumReportsUnderWay + 2; ++error)
        ErrorLoggingController::ThrowTestError();
    EXPECT_EQ(run.platform.log.Messages(LogLevel::Warning).filter(u"Dropped an error report"_s).size(), 2);

    run.platform.time.Advance(61);
    EXPECT_EQ(run.platform.log.Messages(LogLevel::Warning).filter(u"Error request failed: Request timeout"_s).size(),
              ErrorLoggingController::MaximumReportsUnderWay);
    // The timeouts must have freed their places, or this new report would be dropped as well.
    run.backend.ClearFaults();
    ErrorLoggingController::ThrowTestError();
    EXPECT_TRUE(run.platform.time.StepUntil(
        [&] { return run.platform.log.Has(LogLevel::Log, u"Delivered error request to"_s); }, 5));
}

} // namespace
} // namespace Helvard::Controllers
