/*
 * Adds the application's root controller, its diagnostics and input, the user-facing services, and
 * then the data store with the services around it. The later wiring functions reach several of
 * these through Instance(), so this function has to run before them.
 */
#include "shell/wiring/Wiring.h"

#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "app/services/CrmController.h"
#include "app/services/HapticsController.h"
#include "app/services/NetworkUiMessageController.h"
#include "app/services/OverlayController.h"
#include "app/services/StoreReviewController.h"
#include "app/services/ToastController.h"
#include "app/services/TransitionController.h"
#include "app/views/InputController.h"
#include "data/store/DataStore.h"
#include "rules/RulesController.h"

namespace Helvard::Shell {

using namespace Controllers;

void WireApp(Services& services, const LaunchOptions& options)
{
    // WireUi later asks this controller whether the setup is a development one before it connects
    // the developer tools.
    services.Add<AppController>(options.setup);
    services.Add<ErrorLoggingController>();
    services.Add<Utilities::DevelopmentBuildErrorScreen>();
    services.Add<InputController>();
    services.Add<LocalizationController>();

    services.Add<ToastController>();
    services.Add<OverlayController>();
    services.Add<TransitionController>();
    services.Add<HapticsController>();
    services.Add<NetworkUiMessageController>();

    // WireScene connects to the store's TextureInvalidated signal, and WireUi passes the store to
    // the views.
    services.Add<Data::DataStore>();
    // WireScene gives this controller its source of placeholder pictures.
    services.Add<SaveController>();
    services.Add<StoreReviewController>();
    services.Add<CrmController>();
    services.Add<RulesController>();
}

} // namespace Helvard::Shell
