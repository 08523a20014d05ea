#pragma once

#include "platform/core/ControllerBehaviour.h"
#include "platform/device/ar/ArSessionState.h"

#include <memory>

namespace Helvard::Device {
class ArCamera;
class ArSession;
} // namespace Helvard::Device

namespace Helvard::Controllers {

/// Places the car in the real room: on a table at a reduced scale, or at full size.
/// Build it after the `SceneManager` and the `Device::DeviceCamera`.
class ARManager final : public ControllerBehaviour<ARManager> {
    Q_OBJECT

public:
    ARManager();
    ~ARManager() override;

    /// Switches AR off and finds out whether the device can do it.
    void Initialize() override;
    /// Also logs the session's state.
    bool ArSupported() const;
    Device::ArSessionState LatestState() const;

    /// Replaces the orbit camera by the device's, and looks for a surface. The car is hidden until it is placed.
    void ActivateAR();
    /// Shows the car again, and with `activate3D` switches the orbit camera back on.
    void DeactivateAR(bool activate3D);
    bool ArActive() const { return m_arActive; }

    /// Either takes a placed car away again. They log an error while AR is off.
    void SetTabletopMode();
    void SetFullsizeMode();
    bool TabletopMode() const;

    /// Places the car on the targeted surface. Does nothing without one, or when the car is placed already.
    void SetCar();
    bool CarSet() const { return m_carSet; }
    /// Shows or hides the car, and raises `OnCarSet` or `OnArReset`.
    void SetCarSet(bool carSet);

    /// For each frame in which a rotate button is held; 1 turns the car on the table counter-clockwise.
    void ApplyRotation(float amount);
    void ShowCarWithoutAR(bool shown);

    const Device::ArSession& Session() const;
    const Device::ArCamera& ArCamera() const;

signals:
    void SupportStatusChanged(Helvard::Device::ArSessionState state);
    /// These two are raised only while no car is placed.
    void OnEnteredValidSurface();
    void OnExitedValidSurface();
    void OnCarSet();
    void OnArReset();
    /// At the end of `DeactivateAR`, when AR was on.
    void Deactivated();

private:
    struct Parts;

    void ARSessionStateChanged(Device::ArSessionState state);
    void SetMode(bool tabletop, const QString& modeName);
    void UseCamera(bool arCamera);
    void RefreshReflections() const;

    std::unique_ptr<Parts> m_parts;
    bool m_arActive = false;
    bool m_carSet = false;
    /// The reflection was last rendered while the car was hidden.
    bool m_reflectionLacksCar = false;
};

} // namespace Helvard::Controllers
