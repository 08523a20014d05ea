/*
 * Saves the current design when QML asks for it, and reports a refused save with a toast.
 */
#include "app/views/SaveDesignAction.h"

#include "app/persistence/SaveController.h"
#include "app/services/ToastController.h"
#include "data/store/DataStore.h"

namespace Helvard::UI::Actions {

void SaveDesignAction::SaveCurrentDesign() const
{
    using namespace Controllers;
    // The toast below covers a save that returns false; anything thrown is left to Guard.
    Guard([] {
        if (!SaveController::SaveLocalDesign(Require(Data::DataStore::Instance().CurrentDesign(), "current design")))
            ToastController::Instance().ShowToast(MessageId::GenericError);
    });
}

} // namespace Helvard::UI::Actions
