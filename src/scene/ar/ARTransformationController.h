#pragma once

#include "platform/device/ar/ArSessionOrigin.h"

#include <QObject>

namespace Helvard::UI {
struct Touch;
}

namespace Helvard::AR {

/// Places the car in the room, and on a table lets two fingers scale it and one turn it. It is off at first.
class ARTransformationController final : public QObject {
public:
    static constexpr float TableTopMinSize = 0.05F;
    static constexpr float TableTopMaxSize = 0.25F;

    /// Both must outlive it. `elevatorRoot` lies at the door of a car that is centred on the scene's origin.
    ARTransformationController(Graphics::Node& elevatorRoot, Device::ArSessionOrigin& arOrigin);

    void SetEnabled(bool enabled) { m_enabled = enabled; }

    bool TabletopMode() const { return m_tabletopMode; }
    /// Also hides and resets the car.
    void SetTabletopMode(bool tabletopMode);

    void SetCarTo(const Device::Pose& sessionPose);
    /// Back onto the marker, unturned, at the mode's first scale or else at 1.
    void ResetCar(bool resetScaleToNormal);
    /// Resets the car, and shows or hides it.
    void SetCarActive(bool active);
    /// One frame's worth of a held rotate button.
    void Rotate(float amount);

    bool lockRotation = false;
    bool lockScale = false;

private:
    const Graphics::Node& Footing() const;
    void Update();
    void ReadTouches();
    void Pinch(const UI::Touch& first, const UI::Touch& second);

    Graphics::Node& m_elevatorRoot;
    Device::ArSessionOrigin& m_arOrigin;
    bool m_enabled = false;
    bool m_tabletopMode = false;
    /// The car's yaw in the room, in degrees.
    float m_currentAngle = 0;
    float m_targetAngle = 0;
    float m_angleVelocity = 0;
    float m_targetScale = 1;
    float m_scaleVelocity = 0;
};

} // namespace Helvard::AR
