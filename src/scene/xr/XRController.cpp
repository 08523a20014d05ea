/*
 * Runs the XR state tree beside the application's own state machine and keeps the two in step.
 * Choices of the user come in through `SetState`, while signals of the `ARManager` and the
 * `AppController` lead to the two `Follow` methods. All changes of state go through `Switch`,
 * which needs the machine that `Initialize` makes.
 */
#include "scene/xr/XRController.h"

#include "app/AppController.h"
#include "app/states/StateManager.h"
#include "scene/ar/ARManager.h"

#include <QScopedValueRollback>

namespace Helvard::Controllers {

XRController::XRController(std::unique_ptr<States::State> tree) : m_tree(std::move(tree))
{
    Connect(&ARManager::Instance(), &ARManager::Deactivated, this, &XRController::FollowArOff);
    Connect(&AppController::Instance(), &AppController::OnStateChange, this, &XRController::FollowApplication);
}

XRController::~XRController() = default;

void XRController::Initialize()
{
    Require(m_tree, "XR state tree");
    // The tree moves into the machine, so `m_tree` is empty afterwards and a second call has
    // nothing to start from.
    m_xrStateManager = std::make_unique<States::StateManager>(std::move(m_tree));
    Switch(StateType::Root, false);
}

void XRController::SetState(StateType stateType, bool forceEnter)
{
    // `Design` comes first, because outside it `FollowApplication` switches AR off.
    AppController::Instance().SetState(StateType::Design);
    Switch(stateType, forceEnter);
}

bool XRController::IsUsingAR() const
{
    return m_xrStateManager && m_xrStateManager->IsEnteredInHierarchy(StateType::ArMain);
}

void XRController::Switch(StateType stateType, bool forceEnter)
{
    // While this is set, `FollowArOff` ignores AR going off, so leaving an AR state does not start
    // a second switch inside the first. The old value returns even if the switch throws.
    const QScopedValueRollback switching(m_switching, true);
    Require(m_xrStateManager, "XR state machine").SetState(stateType, forceEnter, true);
}

void XRController::FollowArOff()
{
    if (IsUsingAR() && !m_switching)
        Switch(StateType::XrDesign, false);
}

void XRController::FollowApplication()
{
    const AppController& app = AppController::Instance();
    const bool inDesign = app.IsStateEntered(StateType::Design);
    const bool photoNeedsCamera = app.IsEnabledState(StateType::CustomMaterialInputChoice);
    // The XR machine is not moved here; `FollowArOff` does that on the `Deactivated` signal.
    if (IsUsingAR() && (!inDesign || photoNeedsCamera))
        ARManager::Instance().DeactivateAR(inDesign);
}

} // namespace Helvard::Controllers
