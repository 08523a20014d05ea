/*
 * Moves the screen between the orbit view and the stereo view with two coroutines, whose handle is
 * kept in `m_switch`. Starting a switch first stops the one before it. `Activate` turns the screen
 * and places the rig under black, then starts head tracking and the stereo view. `Deactivate`
 * undoes this, and also copes with a mode that was never, or only half, entered. `m_vrActive`
 * decides whether frames reach the rig, while `SwitchStereoView` swaps the cameras.
 */
#include "scene/vr/VRManager.h"

#include "app/AppController.h"
#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "app/services/TransitionController.h"
#include "platform/graphics/PositionText.h"
#include "platform/ui/Screen.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraController.h"
#include "scene/vr/StereoRig.h"

namespace Helvard::Controllers {

using Device::HeadTracker;

VRManager::VRManager() : m_rig(std::make_unique<VR::StereoRig>())
{
    // Frames reach the rig from the middle of `Activate` on, so walking works a little before head
    // tracking begins.
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, [this] {
        if (m_vrActive)
            m_rig->Update();
    });
}

VRManager::~VRManager()
{
    // While the stereo view is on, the scene's current camera is the rig's own head. It is
    // withdrawn here because the rig is destroyed with the members.
    if (m_rig->View().IsEnabled())
        SceneManager::Instance().SetCurrentCamera(nullptr);
}

void VRManager::Initialize()
{
    DeactivateVR(false, false);
    // A development host counts as able without being asked for a gyroscope, and is never taken
    // for a tablet. A device has to have a gyroscope and must not be a tablet.
    const bool onDesk = AppController::Instance().IsDevelopmentHost();
    m_isTablet = !onDesk && MobileDeviceType::IsTablet();
    m_vrSupported = onDesk || (!m_isTablet && HeadTracker::HasGyroscope());
}

void VRManager::ActivateVR()
{
    SetHelvardDefaultProfile();
    m_rig->View().RefreshParameters();
    // The old routine has to stop before the new one starts: `m_switch` takes the new handle only
    // after `StartRoutine` has returned.
    m_switch.Stop();
    m_switch = StartRoutine(Activate());
}

void VRManager::DeactivateVR(bool changeState, bool fade)
{
    // The switch that is cut short would leave the screen black.
    if (IsSwitching() && !fade)
        TransitionController::Instance().FadeToClear();
    m_switch.Stop();
    m_switch = StartRoutine(Deactivate(changeState, fade));
}

void VRManager::ToggleVR()
{
    // `m_vrActive` changes partway through `Activate` but only near the end of `Deactivate`, so a
    // call during a deactivation starts a deactivation again.
    if (m_vrActive)
        DeactivateVR();
    else
        ActivateVR();
}

void VRManager::SetHelvardDefaultProfile()
{
    m_rig->View().SetProfile({.vendor = u"Google, Inc."_s,
                              .model = u"Cardboard v1"_s,
                              .screenToLensDistance = 0.042F,
                              .interLensDistance = 0.06F,
                              .leftEyeFieldOfViewAngles = {40, 40, 40, 40},
                              .trayToLensDistance = 0.035F,
                              .distortionCoefficients = {0.441F, 0.156F},
                              .verticalAlignment = Device::DeviceParams::VerticalAlignment::Bottom,
                              .primaryButton = Device::DeviceParams::Button::None});
    Log::Warning(u"Set hardcoded default parameters for cardboard"_s);
}

const Graphics::Camera& VRManager::CardboardCamera() const
{
    return m_rig->Head();
}

Routine VRManager::ShowHeadPosition() const
{
    // Ends by itself within about 2 seconds of the mode's end, and shows nothing if the mode is
    // off at the start.
    while (m_vrActive) {
        Utilities::DevelopmentBuildErrorScreen::Instance().ShowMessage(u"Head pos: "_s +
                                                                       Graphics::PositionText(*m_rig->Head().node));
        co_await Seconds{2};
    }
}

Routine VRManager::Activate()
{
    TransitionController::Instance().FadeToBlack();
    co_await Seconds{FadeTime};

    // The turn, the new place of the head and the change of occlusion are hidden by the black
    // screen. With a `FadeTime` of 2 the wait before them is 2 seconds and the one after them 1,
    // so clearing starts after 3.
    UI::Screen::SetLandscape(true);
    m_rig->Enter(SceneManager::Instance().MeshBoundaries());
    m_vrActive = true;
    SceneManager::Instance().SetOcclusionComponentsOn(false);
    co_await Seconds{FadeTime / 2};

    TransitionController::Instance().FadeToClear();
    // Has to follow `Enter`, which begins with `Leave` and so discards any tracker.
    m_rig->TrackHead(AppController::Instance().IsDevelopmentHost() ? HeadTracker::Source::Mouse
                                                                   : HeadTracker::Source::Sensors);
    SwitchStereoView(true);
    Log::Info(u"Activated VR"_s);
}

Routine VRManager::Deactivate(bool changeState, bool fade)
{
    // Without `fade` no `co_await` is reached, so the whole body runs in one go, as `Initialize`
    // needs.
    if (fade) {
        TransitionController::Instance().FadeToBlack();
        co_await Seconds{FadeTime};
    }
    UI::Screen::SetLandscape(false);
    if (fade) {
        co_await Seconds{FadeTime / 2};
        TransitionController::Instance().FadeToClear();
    }

    // No wait lies between the start of clearing and these lines, so the cameras are swapped in
    // that same step.
    SwitchStereoView(false);
    m_rig->Leave();
    m_vrActive = false;
    SceneManager::Instance().SetOcclusionComponentsOn(true);
    // The switch is over for whoever hears of the state's change.
    m_switch = {};
    if (changeState)
        AppController::Instance().SetState(StateType::Design);
    Log::Info(u"Deactivated VR"_s);
}

/// The orbit camera comes back only if it was on before: outside the design screen it has to stay off.
void VRManager::SwitchStereoView(bool on)
{
    // Repeated calls must not get past here. A second call with `on` would find the orbit camera
    // already off and overwrite a remembered true with false, and leaving the mode would then not
    // bring that camera back.
    if (m_rig->View().IsEnabled() == on)
        return;
    CameraController& orbit = CameraController::Instance();
    if (on)
        m_mainCameraWasOn = orbit.CameraActive();
    orbit.SetCameraActive(!on && m_mainCameraWasOn);
    m_rig->View().SetEnabled(on);
    SceneManager::Instance().SetCurrentCamera(on ? &m_rig->Head() : nullptr);
    emit StereoViewSwitched(on);
}

} // namespace Helvard::Controllers
