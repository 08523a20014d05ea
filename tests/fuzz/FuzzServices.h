#pragma once

#include "app/AppController.h"
#include "app/persistence/SaveController.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "app/services/TransitionController.h"
#include "data/store/DataStore.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Settings.h"
#include "platform/io/AppFolders.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Preferences.h"
#include "rules/RulesController.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace Helvard::Fuzzing {

/// What a fuzz target's input goes through, built once for the whole run and found through `Instance()` as in the app.
/// The data folder is $HELVARD_FUZZ_DATA, or else a temporary folder; with HELVARD_FUZZ_LOG set the log goes to the
/// console. The clock stands still: a target has to finish its input within the call.
struct FuzzServices {
    /// The services of the process, made at the first call. Throws when the data folder cannot be written.
    static FuzzServices& Get();

    class StillClock final : public Clock {
    public:
        double Now() const override { return 0; }
    };

    FuzzServices();

    int argc = 1;
    char name[5] = "fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    /// Only when no data folder is set.
    std::unique_ptr<QTemporaryDir> temporary;
    StillClock clock;
    FrameLoop loop{clock};
    Settings settings{"{}"};
    AppFolders folders;
    Preferences preferences{folders.Data()};
    HttpClient http;

    AppController app;
    Controllers::ToastController toasts;
    Controllers::OverlayController overlays;
    Controllers::TransitionController transition;
    Data::DataStore store;
    Controllers::SaveController saves;
    Controllers::RulesController rules;
};

} // namespace Helvard::Fuzzing
