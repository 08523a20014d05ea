#pragma once

#include "app/states/StateType.h"
#include "platform/core/ControllerBehaviour.h"

#include <memory>

namespace Helvard::States {
class State;
class StateManager;
} // namespace Helvard::States

namespace Helvard::Controllers {

/// The second state machine, whose AR screens lie over the design screen. It is never ticked.
///
/// It leaves the AR states by itself when AR is switched off, or the application leaves the design, by other means.
class XRController final : public ControllerBehaviour<XRController> {
    Q_OBJECT

public:
    /// Needs the `AppController` and the `ARManager`.
    explicit XRController(std::unique_ptr<States::State> tree);
    ~XRController() override;

    /// Starts the machine in its root. Call it once.
    void Initialize() override;

    /// Puts the application into `Design`, and then this machine into `stateType`; both as user choices.
    void SetState(StateType stateType, bool forceEnter = false);
    bool IsUsingAR() const;

private:
    void Switch(StateType stateType, bool forceEnter);
    void FollowArOff();
    void FollowApplication();

    std::unique_ptr<States::State> m_tree;
    std::unique_ptr<States::StateManager> m_xrStateManager;
    bool m_switching = false;
};

} // namespace Helvard::Controllers
