#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <memory>

namespace Helvard::Graphics {
struct Camera;
}

namespace Helvard::VR {
class StereoRig;
}

namespace Helvard::Controllers {

/// Switches the 3D view into the stereo mode, in which the user stands in the car, and back. A newer switch replaces
/// one that is under way. Build it after the `SceneManager`.
class VRManager final : public ControllerBehaviour<VRManager> {
    Q_OBJECT

public:
    /// Seconds that the screen is given to go black. Half as much again passes while the device is turned.
    static constexpr float FadeTime = 2;

    VRManager();
    ~VRManager() override;

    /// Switches the stereo mode off at once, and finds out whether the device can do it.
    void Initialize() override;

    void ActivateVR();
    /// With `changeState` the application goes to `Design` afterwards. Without `fade` it is done on return.
    void DeactivateVR(bool changeState = true, bool fade = true);
    void ToggleVR();
    /// From the moment the screen has turned, until it has turned back and cleared.
    bool VrActive() const { return m_vrActive; }
    /// Whether a switch, on or off, is under way.
    bool IsSwitching() const { return m_switch.IsRunning(); }

    bool VrSupported() const { return m_vrSupported; }
    void SetVrSupported(bool supported) { m_vrSupported = supported; }
    /// Screens hide their stereo buttons on a tablet, which fits no viewer.
    bool IsTablet() const { return m_isTablet; }
    void SetIsTablet(bool isTablet) { m_isTablet = isTablet; }

    /// Makes the app's one viewer profile the current one.
    void SetHelvardDefaultProfile();
    /// Between the eyes.
    const Graphics::Camera& CardboardCamera() const;
    /// For developers: shows the head's position on the developer log every 2 seconds while the mode is on.
    Routine ShowHeadPosition() const;

signals:
    /// For the overlay of the stereo view.
    void StereoViewSwitched(bool on);

private:
    Routine Activate();
    Routine Deactivate(bool changeState, bool fade);
    void SwitchStereoView(bool on);

    std::unique_ptr<VR::StereoRig> m_rig;
    RoutineHandle m_switch;
    bool m_vrActive = false;
    bool m_vrSupported = false;
    bool m_isTablet = false;
    bool m_mainCameraWasOn = false;
};

} // namespace Helvard::Controllers
