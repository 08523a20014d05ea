#pragma once

#include "app/AppController.h"
#include "scene/vr/VRManager.h"
#include "ui/toolkit/buttons/Pressable.h"

namespace Helvard::UI {

/// A button that leads to the stereo viewer works only where there can be one, and is hidden on a tablet.
inline void RefreshVrButton(Pressable& button)
{
    const auto& vr = Controllers::VRManager::Instance();
    button.SetInteractable(vr.VrSupported() || AppController::Instance().EditorDevelopmentSetup());
    button.SetActive(!vr.IsTablet());
}

} // namespace Helvard::UI
