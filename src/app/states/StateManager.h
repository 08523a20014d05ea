#pragma once

#include "app/states/State.h"

#include <exception>
#include <map>

namespace Helvard::States {

/// A hierarchical state machine with a history of the states that the user chose to leave.
class StateManager {
public:
    /// Enters and enables the root. Throws `Failure` when two states of the tree have one type.
    explicit StateManager(std::unique_ptr<State> root);

    /// Disables the enabled state, exits up to the common ancestor, enters down to `stateType` and enables it.
    /// `forceEnter` enters and enables the enabled state once more; `userChoice` adds the state left to the history.
    /// A type that is not in the tree is logged. What a state's step throws is passed on, with the machine in one
    /// state: when the new state's enable threw, the switch stands; when an earlier step threw, the machine has exited
    /// what it entered and entered again what it exited, and the old state is enabled once more, with no history entry.
    /// Should that return fail as well, the innermost state still entered becomes the enabled one.
    void SetState(StateType stateType, bool forceEnter, bool userChoice);
    /// Returns to the newest state of the history and forgets it, unless the return fails and the machine stays. With
    /// an empty history it warns and stays.
    void SetPreviousState();

    /// During a switch, still the state being left.
    State& EnabledState() const { return *m_enabled; }
    /// Oldest first.
    const std::vector<State*>& UserStateHistory() const { return m_history; }
    /// Null when the history is empty.
    State* PreviousUserState() const { return m_history.empty() ? nullptr : m_history.back(); }

    bool IsEnabledState(StateType stateType) const { return m_enabled->Type() == stateType; }
    bool IsEnteredInHierarchy(StateType stateType) const;

    /// Tick the enabled state and then its ancestors.
    void Tick() const;
    void FixedTick() const;

private:
    void Register(State& state);
    /// Disables, exits, enters and enables. The enable's failure is handed back for `SetState` to pass on once the
    /// switch is recorded; an earlier failure is thrown after `ReturnTo`.
    std::exception_ptr SwitchTo(State& next);
    /// `entered` is the innermost state entered when the switch failed.
    void ReturnTo(State& old, State* entered);

    std::unique_ptr<State> m_root;
    std::map<StateType, State*> m_states;
    State* m_enabled = nullptr;
    std::vector<State*> m_history;
};

} // namespace Helvard::States
