/*
 * Switches the scene between the orbit camera and the AR camera, and tracks whether the car has
 * been placed on a real surface. Activation hides the car and starts the targeter; SetCar then
 * shows it at the targeted point, and a change of mode takes it back to the unplaced state.
 * Deactivation undoes all this for the 3D view. Two flags carry the state: m_arActive guards the
 * transitions, and m_carSet silences the targeter's surface signals once the car stands.
 */
#include "scene/ar/ARManager.h"

#include "scene/SceneManager.h"
#include "scene/ar/ARTargeter.h"
#include "scene/ar/ARTransformationController.h"
#include "scene/ar/ContactShadow.h"
#include "scene/camera/CameraController.h"
#include "scene/materials/ReflectionController.h"

namespace Helvard::Controllers {

using Device::ArSessionState;

namespace {

QString Describe(ArSessionState state)
{
    // Without a default case, compilers can warn when a new state has no text here. None shares
    // the text of Unsupported.
    switch (state) {
    case ArSessionState::CheckingAvailability: return u"Still Checking Availability..."_s;
    case ArSessionState::NeedsInstall: return u"Supported, not installed, requesting installation"_s;
    case ArSessionState::Installing: return u"Supported, apk installing"_s;
    case ArSessionState::Ready: return u"Supported and installed"_s;
    case ArSessionState::SessionInitializing: return u"Supported, apk installed. SessionInitializing..."_s;
    case ArSessionState::SessionTracking: return u"Supported, apk installed. SessionTracking..."_s;
    case ArSessionState::None:
    case ArSessionState::Unsupported: break;
    }
    return u"Unsupported, Device Not Capable"_s;
}

} // namespace

// The order of the members matters: the later ones are built from the session, the origin and the
// camera, and are destroyed before them. The SceneManager must exist already, as its mesh root is
// used here.
struct ARManager::Parts {
    Device::ArSession session;
    Device::ArSessionOrigin origin;
    Device::ArCamera arCamera{session, origin};
    AR::ARTargeter targeter{session, origin, arCamera};
    AR::ARTransformationController transformationController{SceneManager::Instance().MeshRoot(), origin};
    AR::ContactShadow shadow{SceneManager::Instance().MeshRoot()};
};

ARManager::ARManager() : m_parts(std::make_unique<Parts>())
{
    Connect(&m_parts->session, &Device::ArSession::StateChanged, this, &ARManager::ARSessionStateChanged);
    // A probe that finishes while AR waits for a placement has drawn the scene with the car
    // inactive. The flag remembers that until a later probe finishes with the car set or AR off.
    Connect(&ReflectionController::Instance(), &ReflectionController::ProbeFinished, this,
            [this] { m_reflectionLacksCar = m_arActive && !m_carSet; });
    Connect(&m_parts->targeter, &AR::ARTargeter::OnEnteredValidSurface, this, [this] {
        if (!m_carSet)
            emit OnEnteredValidSurface();
    });
    Connect(&m_parts->targeter, &AR::ARTargeter::OnExitedValidSurface, this, [this] {
        if (!m_carSet)
            emit OnExitedValidSurface();
    });
}

ARManager::~ARManager()
{
    // The SceneManager and the CameraController hold a plain pointer to the AR camera, so it is
    // taken back before m_parts is destroyed.
    if (m_arActive)
        UseCamera(false);
}

void ARManager::Initialize()
{
    if (m_arActive)
        DeactivateAR(false);
    m_parts->session.CheckAvailability();
}

bool ARManager::ArSupported() const
{
    Log::Info(u"Ar support status: "_s + ToString(LatestState()));
    // Relies on the order of the enumerators: Ready and whatever is declared after it count as
    // supported.
    return LatestState() >= ArSessionState::Ready;
}

ArSessionState ARManager::LatestState() const
{
    return m_parts->session.State();
}

void ARManager::ARSessionStateChanged(ArSessionState state)
{
    Log::Info(u"Inside ARSessionStateChanged delegate..."_s);
    Log::Info(Describe(state));
    emit SupportStatusChanged(state);
}

void ARManager::ActivateAR()
{
    if (m_arActive)
        return Log::Info(u"Skipping AR activation: already active"_s);
    Log::Info(u"Activate AR called, running routines"_s);
    CameraController::Instance().SetCameraActive(false);
    UseCamera(true);
    // Set before SetCarSet emits OnArReset, so that listeners already find AR active.
    m_arActive = true;
    m_parts->targeter.SetEnabled(true);
    m_parts->transformationController.SetEnabled(true);
    SetCarSet(false);
    m_parts->session.SetEnabled(true);
    m_parts->targeter.Reset();
}

void ARManager::DeactivateAR(bool activate3D)
{
    if (!m_arActive)
        return Log::Info(u"Skipping AR deactivation: not active"_s);
    Log::Info(u"Deactivate AR called, running routines"_s);
    // Cleared first, so that the next probe to finish also clears m_reflectionLacksCar.
    m_arActive = false;
    UseCamera(false);
    CameraController::Instance().SetCameraActive(activate3D);
    SetCarSet(false);
    // SetCarSet(false) has just deactivated the car, which the 3D view needs, so this has to
    // follow it.
    m_parts->transformationController.SetCarActive(true);
    m_parts->transformationController.ResetCar(true);
    m_parts->transformationController.SetEnabled(false);
    m_parts->targeter.SetEnabled(false);
    m_parts->targeter.SetShowPlacementHelpers(false);
    m_parts->session.SetEnabled(false);
    RefreshReflections();
    emit Deactivated();
}

void ARManager::RefreshReflections() const
{
    // The flag is cleared by the ProbeFinished handler and not here, so a second call before the
    // probe ends asks for another rendering.
    if (m_reflectionLacksCar)
        SceneManager::Instance().UpdateReflections();
}

void ARManager::UseCamera(bool arCamera)
{
    // With null, SceneManager::CurrentCamera falls back to the orbit camera for hiding walls.
    const Graphics::Camera* camera = arCamera ? &m_parts->arCamera : nullptr;
    m_parts->arCamera.SetEnabled(arCamera);
    m_parts->shadow.SetEnabled(arCamera);
    SceneManager::Instance().SetCurrentCamera(camera);
    CameraController::Instance().SetArCamera(camera);
}

void ARManager::SetTabletopMode()
{
    SetMode(true, u"tabletop"_s);
}

void ARManager::SetFullsizeMode()
{
    SetMode(false, u"full size"_s);
}

void ARManager::SetMode(bool tabletop, const QString& modeName)
{
    if (!m_arActive)
        return Log::Error(u"Tried to make transition to %1 AR mode but AR is not active"_s.arg(modeName));
    m_parts->transformationController.SetTabletopMode(tabletop);
    m_parts->targeter.SetTabletopMode(tabletop);
    m_parts->targeter.Reset();
    // The car disappears until SetCar places it again in the new mode.
    SetCarSet(false);
}

bool ARManager::TabletopMode() const
{
    return m_parts->transformationController.TabletopMode();
}

void ARManager::SetCar()
{
    if (!m_parts->targeter.TargetingValidSurface() || m_carSet)
        return;
    // Comes before RefreshReflections, because the probe has to see the active car, and its end
    // reads m_carSet to clear the flag.
    SetCarSet(true);
    // Without a closest point the car keeps its pose but counts as set.
    if (const std::optional<Device::Pose> target = m_parts->targeter.ClosestPointOnAr())
        m_parts->transformationController.SetCarTo(*target);
    m_parts->targeter.SetShowPlacementHelpers(false);
    RefreshReflections();
    Log::Info(u"Car set"_s);
}

void ARManager::SetCarSet(bool carSet)
{
    m_carSet = carSet;
    m_parts->transformationController.SetCarActive(carSet);
    // Emitted even when the value has not changed: leaving AR before any placement sends OnArReset
    // a second time.
    if (carSet)
        emit OnCarSet();
    else
        emit OnArReset();
}

void ARManager::ApplyRotation(float amount)
{
    m_parts->transformationController.Rotate(amount);
}

void ARManager::ShowCarWithoutAR(bool shown)
{
    // Acts on the mesh root directly: m_carSet stays as it is and no signal is sent.
    SceneManager::Instance().MeshRoot().SetActive(shown);
}

const Device::ArSession& ARManager::Session() const
{
    return m_parts->session;
}

const Device::ArCamera& ARManager::ArCamera() const
{
    return m_parts->arCamera;
}

} // namespace Helvard::Controllers
