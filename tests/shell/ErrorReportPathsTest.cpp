/*
 * Counts the error reports that reach a test back end when four different causes occur, in a
 * release and in two development setups. Each setup gets its own app, against which the causes run
 * in turn. For each cause the recorded requests are cleared, the cause runs, time is stepped so
 * that requests can arrive, and those whose body holds the expected text are counted. A release
 * must send exactly one, the other setups none.
 */
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/diagnostics/MemoryManager.h"
#include "data/store/DataStore.h"
#include "shell/wiring/Wiring.h"
#include "support/SmallProduct.h"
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

    /// The reports of `message` that reached the back end after `cause`.
    std::size_t ReportsOf(const std::function<void()>& cause, const char* message)
    {
        // Requests from the start-up or from an earlier cause must not be counted for this one.
        backend.ClearExchanges();
        cause();
        Settle();
        return std::ranges::count_if(backend.Exchanges(u"/logs/error/mobile"_s), [&](const Server::Exchange& report) {
            return report.request.body.contains(message);
        });
    }

    void Settle()
    {
        // The condition never holds, so time runs to the limit of 3. The result says merely that
        // the condition was not met, which is expected here.
        std::ignore = platform.time.StepUntil([] { return false; }, 3);
    }

    // The order of the members matters: the window takes its settings from the back end, which
    // must therefore be built first and destroyed later. The services, declared last, are
    // destroyed first.
    TestBackend backend;
    TestWindow platform{UI::Window::PhoneSize, backend.SettingsJson(R"({"errorReports": {"error": true,
        "weberror": true, "warning": true, "webwarning": true}})")};
    Shell::Services services;
};

TEST(ErrorReportPaths, OnlyAReleaseSendsAReportByAnyOfThem)
{
    struct Path {
        const char* name;
        std::function<void()> cause;
        const char* message;
    };
    const std::vector<Path> paths{
        {"a logged error", [] { Log::Error(u"Broken"_s); }, "Broken"},
        {"a low-memory warning", &Controllers::MemoryManager::OnLowMemory, "low memory"},
        {"a design that loses an unavailable component",
         [] {
             Data::DataStore& store = Data::DataStore::Instance();
             SelectSmallProduct(store);
             // Replaces the whole component list with one entry, so that the availability check
             // has a single component to lose.
             store.CurrentDesign()->components = {Choice(u"old-rail"_s, u"TYP_CAR_BUFFER_RAIL"_s, u"x"_s)};
             store.CurrentDesign()->ValidateComponentAvailability();
         },
         "Replaced or removed unavailable components"},
        {"a direct call",
         [] { ErrorLoggingController::Instance().SendLoggingMessage(u"Told"_s, {}, LogLevel::Warning); }, "Told"},
    };
    for (const Helvard::Setup setup :
         {Helvard::Setup::Release, Helvard::Setup::Development, Helvard::Setup::DevelopmentHost}) {
        ReportingApp app(setup);
        for (const Path& path : paths)
            EXPECT_EQ(app.ReportsOf(path.cause, path.message), setup == Helvard::Setup::Release ? 1U : 0U)
                << path.name << ", setup " << int(setup);
    }
}

} // namespace
} // namespace Helvard::Testing
