#pragma once

#include "app/states/StateType.h"
#include "platform/core/ControllerBehaviour.h"

#include <memory>

namespace Helvard {

namespace States {
class State;
class StateManager;
} // namespace States

/// How the app was started.
enum class Setup {
    Release,
    /// With the developer tools, otherwise as on a device.
    Development,
    /// On a developer's desk, where steps that need a real device are skipped or simulated.
    DevelopmentHost,
};

/// The application root: it owns the application state machine and is what every screen navigates through.
class AppController final : public SingletonBehaviour<AppController> {
    Q_OBJECT

public:
    /// Reads the section "app" of the settings and requests its frame rate.
    explicit AppController(Setup setup = Setup::Release);
    ~AppController() override;

    /// Takes the state tree and enters `startState`, with no history entry and no `OnStateChange`.
    /// Until then navigating throws `Failure`, and no state is enabled or entered.
    void CreateStateManager(std::unique_ptr<States::State> root, StateType startState);

    /// See `StateManager::SetState`. The defaults are those of a press on a button.
    void SetState(StateType stateType, bool forceEnter = false, bool userChoice = true);
    /// `SetState` as a user choice, at the end of this frame.
    void SetStateDelayed(StateType stateType);
    /// Back to the state that the user came from.
    void SetPreviousUserState();
    /// Back to `state`: through the history when its newest entry is `state`, else to `state` without a history
    /// entry. A way back that is also a user choice would lead the back key forward again, into the state just left.
    void ReturnTo(StateType state);

    bool IsEnabledState(StateType stateType) const;
    /// Whether it is the enabled state or one of its ancestors.
    bool IsStateEntered(StateType stateType) const;
    States::State& CurrentState() const;
    /// Where `SetPreviousUserState` leads; null when nowhere.
    States::State* PreviousState() const;

    /// Whether the developer tools are on and error reports off.
    bool DevelopmentSetup() const { return m_setup == Setup::Development || EditorDevelopmentSetup(); }
    /// Whether it is a development setup inside the development host.
    bool EditorDevelopmentSetup() const { return IsDevelopmentHost() && m_runEditorAsDebugBuild; }
    bool IsDevelopmentHost() const { return m_setup == Setup::DevelopmentHost; }

signals:
    /// After every `SetState`, with the type asked for even when nothing changed or a state's step threw, and after
    /// `SetPreviousUserState`.
    void OnStateChange(Helvard::States::StateType stateType);

private:
    States::StateManager& Machine() const;
    Routine SetStateAtEndOfFrame(StateType stateType);

    Setup m_setup;
    bool m_runEditorAsDebugBuild;
    std::unique_ptr<States::StateManager> m_stateManager;
};

} // namespace Helvard
