#include "app/diagnostics/ErrorLoggingController.h"
#include "app/diagnostics/MemoryManager.h"
#include "data/store/DataStore.h"
#include "shell/wiring/Wiring.h"
#include "support/TestBackend.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace Helvard::Testing {
namespace {

using Controllers::ErrorLoggingController;

/// The app's services as the app wires them, with every kind of report switched on.
struct ReportingApp {
    explicit ReportingApp(Helvard::Setup setup)
    {
        Shell::LaunchOptions options;
        options.setup = setup;
        Shell::WireApp(services, options);
        services.Add<Controllers::MemoryManager>();
        Settle();
    }

    /// The reports that reached the back end after `cause`.
    std::size_t ReportsOf(const std::function<void()>& cause)
    {
        backend.ClearExchanges();
        cause();
        Settle();
        return backend.Exchanges(u"/logs/error/mobile"_s).size();
    }

    void Settle()
    {
        std::ignore = platform.time.StepUntil([] { return false; }, 3);
    }

    TestBackend backend;
    TestWindow platform{UI::Window::PhoneSize, backend.SettingsJson(R"({"errorReports": {"error": true,
        "weberror": true, "warning": true, "webwarning": true}})")};
    Shell::Services services;
};

TEST(ErrorReportPaths, OnlyAReleaseSendsAReportByAnyOfThem)
{
    const std::vector<std::pair<const char*, std::function<void()>>> paths{
        {"a logged error", [] { Log::Error(u"Broken"_s); }},
        {"a low-memory warning", &Controllers::MemoryManager::OnLowMemory},
        {"a warning of the data store",
         [] { emit Data::DataStore::Instance().WarningReported(u"Replaced or removed unavailable components"_s); }},
        {"a direct call",
         [] { ErrorLoggingController::Instance().SendLoggingMessage(u"Told"_s, {}, LogLevel::Warning); }},
    };
    for (const Helvard::Setup setup :
         {Helvard::Setup::Release, Helvard::Setup::Development, Helvard::Setup::DevelopmentHost}) {
        ReportingApp app(setup);
        for (const auto& [path, cause] : paths)
            EXPECT_EQ(app.ReportsOf(cause), setup == Helvard::Setup::Release ? 1U : 0U)
                << path << ", setup " << int(setup);
    }
}

} // namespace
} // namespace Helvard::Testing
