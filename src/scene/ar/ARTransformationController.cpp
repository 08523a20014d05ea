/*
 * Shows the car at a small scale by enlarging the session around it: the origin gets the
 * reciprocal of the car's scale, and the car's node is not resized. Touches and `Rotate` only move
 * the targets; on a table, while enabled, `Update` eases the current scale and angle towards them.
 * `SetCarTo` and `ResetCar` jump instead, by setting the value at once and stopping its velocity.
 */
#include "scene/ar/ARTransformationController.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/core/SmoothDamp.h"
#include "platform/graphics/Stage.h"
#include "platform/ui/Input.h"

#include <QLineF>

#include <algorithm>

namespace Helvard::AR {
namespace {

constexpr float ScalePerPixel = 0.0005F;
/// Degrees a pixel.
constexpr float RotationSensitivity = 1;
constexpr float ButtonDegreesPerSecond = 200;
// In seconds.
constexpr float AngleSmoothing = 0.2F;
constexpr float ScaleSmoothing = 0.2F;

} // namespace

ARTransformationController::ARTransformationController(Graphics::Node& elevatorRoot, Device::ArSessionOrigin& arOrigin)
    : m_elevatorRoot(elevatorRoot), m_arOrigin(arOrigin)
{
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, &ARTransformationController::Update);
}

void ARTransformationController::SetTabletopMode(bool tabletopMode)
{
    // `ResetCar` and `Footing` read the mode, so it is set before `SetCarActive` leads to them.
    m_tabletopMode = tabletopMode;
    SetCarActive(false);
    Log::Info(u"Set tabletop mode "_s + (tabletopMode ? u"True"_s : u"False"_s));
}

void ARTransformationController::SetCarTo(const Device::Pose& sessionPose)
{
    m_arOrigin.MakeContentAppearAt(Footing(), sessionPose);
    m_currentAngle = m_targetAngle = sessionPose.rotation.toEulerAngles().y();
    m_angleVelocity = 0;
}

void ARTransformationController::ResetCar(bool resetScaleToNormal)
{
    // The first table scale is (0.05 + 0.25) / 2 = 0.15, which makes the origin's scale about
    // 6.67.
    m_targetScale = m_tabletopMode && !resetScaleToNormal ? (TableTopMinSize + TableTopMaxSize) / 2 : 1;
    m_scaleVelocity = 0;
    m_arOrigin.SetScale(1 / m_targetScale);
    SetCarTo({});
}

void ARTransformationController::SetCarActive(bool active)
{
    // The reset also runs when the car is being shown, so `SetCarTo` has to come after this call
    // or its pose is lost.
    ResetCar(false);
    m_elevatorRoot.SetActive(active);
}

void ARTransformationController::Rotate(float amount)
{
    // An amount of 1 held for half a second takes 100 degrees off the target. `Update` does the
    // turning.
    m_targetAngle -= FrameLoop::Instance().DeltaTime() * amount * ButtonDegreesPerSecond;
}

/// A model turns about its middle. A full-size car begins at its doorstep, so that it does not swallow the user.
const Graphics::Node& ARTransformationController::Footing() const
{
    return m_tabletopMode ? Graphics::Stage::Instance().World().Root() : m_elevatorRoot;
}

void ARTransformationController::Update()
{
    if (!m_enabled || !m_tabletopMode)
        return;
    if (m_elevatorRoot.IsActive())
        ReadTouches();

    const float deltaTime = FrameLoop::Instance().DeltaTime();
    // It is the car's scale that is smoothed and not the origin's, hence the reciprocal on the way
    // in and out.
    m_arOrigin.SetScale(1 /
                        SmoothDamp(1 / m_arOrigin.Scale(), m_targetScale, m_scaleVelocity, ScaleSmoothing, deltaTime));
    m_currentAngle = SmoothDamp(m_currentAngle, m_targetAngle, m_angleVelocity, AngleSmoothing, deltaTime);
    m_arOrigin.MakeContentAppearAt(Footing(), QQuaternion::fromEulerAngles(0, m_currentAngle, 0));
}

void ARTransformationController::ReadTouches()
{
    const std::vector<UI::Touch>& touches = UI::Input::Instance().Touches();
    // One finger on the UI stops the gesture for all of them. Three or more fingers do nothing.
    if (std::ranges::any_of(touches, &UI::Touch::overUi))
        return;
    if (touches.size() == 2 && !lockScale)
        Pinch(touches[0], touches[1]);
    else if (touches.size() == 1 && !lockRotation)
        m_targetAngle -= static_cast<float>(touches[0].deltaPosition.x()) * RotationSensitivity;
}

void ARTransformationController::Pinch(const UI::Touch& first, const UI::Touch& second)
{
    const QLineF now(first.position, second.position);
    // The deltas lead back to where the fingers were before this move. Fingers that part by 100
    // pixels add 0.05 to the scale.
    const QLineF before(now.p1() - first.deltaPosition, now.p2() - second.deltaPosition);
    const auto widening = static_cast<float>(now.length() - before.length());
    m_targetScale = std::clamp(m_targetScale + widening * ScalePerPixel, TableTopMinSize, TableTopMaxSize);
}

} // namespace Helvard::AR
