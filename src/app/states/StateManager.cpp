/*
 * Moves the machine between the nodes of one state tree, and walks back when exiting or entering
 * throws. SetState looks the type up in a map that Register filled at construction; SwitchTo then
 * disables the old state, lets Walk exit and enter along the tree, and enables the new one.
 * SetPreviousState takes the same path with the newest history entry.
 */
#include "app/states/StateManager.h"

#include "platform/core/Failure.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace Helvard::States {
namespace {

bool IsWithin(const State* state, const State* ancestor)
{
    while (state && state != ancestor)
        state = state->Parent();
    return state != nullptr;
}

State* FindCommonAncestor(const State& next, State* old)
{
    // The climb ends at the root at the latest, since both states hang in one tree. When `next`
    // lies below `old`, `old` itself is the answer.
    while (!IsWithin(&next, old))
        old = old->Parent();
    return old;
}

/// Moves the entered states from the innermost `entered` to `target`: exits up to their common ancestor, innermost
/// first, then enters down to `target`. A step that throws counts as taken, so `entered` always names the innermost
/// state whose enter has run and whose exit has not: an exit undoes a partial enter as well as a whole one.
void Walk(State*& entered, State& target)
{
    const State* common = FindCommonAncestor(target, entered);
    while (entered != common) {
        State& leaving = *entered;
        entered = leaving.Parent();
        leaving.OnStateExit();
    }
    std::vector<State*> path;
    // Collected from the target upwards, hence the reverse loop below. A target that is an
    // ancestor of the old state is itself the common one: the path stays empty and nothing is
    // entered again.
    for (State* state = &target; state != common; state = state->Parent())
        path.push_back(state);
    for (auto state = path.rbegin(); state != path.rend(); ++state) {
        entered = *state;
        entered->OnStateEnter();
    }
}

} // namespace

StateManager::StateManager(std::unique_ptr<State> root) : m_root(std::move(root))
{
    Register(*m_root);
    m_enabled = m_root.get();
    // The root is already `m_enabled`, so it is `forceEnter` that makes its enter and enable run.
    SetState(m_root->Type(), true, false);
}

void StateManager::SetState(StateType stateType, bool forceEnter, bool userChoice)
{
    Log::Info(u"Setting state to "_s + ToString(stateType));
    const auto found = m_states.find(stateType);
    if (found == m_states.end())
        return Log::Error(u"Tried to set state %1 which does not exist in hierarchy!"_s.arg(ToString(stateType)));

    State& next = *found->second;
    std::exception_ptr failedEnable;
    if (&next != m_enabled) {
        failedEnable = SwitchTo(next);
    } else if (forceEnter) {
        next.OnStateEnter();
        next.OnStateEnable();
    }
    // `m_enabled` still names the state being left, so this must come before the assignment below.
    if (userChoice)
        m_history.push_back(m_enabled);
    m_enabled = &next;
    if (failedEnable)
        std::rethrow_exception(failedEnable);
}

void StateManager::SetPreviousState()
{
    if (m_history.empty())
        return Log::Warning(u"There is no previous state to return to"_s);
    const State& previous = *m_history.back();
    try {
        SetState(previous.Type(), false, false);
    } catch (...) {
        // When the machine ended up in `previous` although something threw, as after a failed
        // enable, the entry is used up; otherwise it stays for another attempt.
        if (m_enabled == &previous && !m_history.empty())
            m_history.pop_back();
        throw;
    }
    if (!m_history.empty())
        m_history.pop_back();
}

bool StateManager::IsEnteredInHierarchy(StateType stateType) const
{
    const auto found = m_states.find(stateType);
    return found != m_states.end() && IsWithin(m_enabled, found->second);
}

void StateManager::Tick() const
{
    for (State* state = m_enabled; state; state = state->Parent())
        state->OnStateTick();
}

void StateManager::FixedTick() const
{
    for (State* state = m_enabled; state; state = state->Parent())
        state->OnStateFixedTick();
}

void StateManager::Register(State& state)
{
    if (!m_states.emplace(state.Type(), &state).second)
        throw Failure(u"Tried to insert double state type!"_s);
    for (const auto& child : state.Children())
        Register(*child);
}

std::exception_ptr StateManager::SwitchTo(State& next)
{
    State& old = *m_enabled;
    old.OnStateDisable();
    State* entered = &old;
    try {
        Walk(entered, next);
    } catch (...) {
        Log::Warning(u"The switch to %1 failed; returning to %2"_s.arg(next.ToString(), old.ToString()));
        ReturnTo(old, entered);
        throw;
    }
    try {
        next.OnStateEnable();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void StateManager::ReturnTo(State& old, State* entered)
{
    if (Guard([&] {
            Walk(entered, old);
            old.OnStateEnable();
        }))
        return;
    // Walk moved `entered` by reference, so it names the state where the way back stopped. It is
    // not null: the root is an ancestor of every state and is not exited.
    Log::Error(u"Could not return to %1; %2 is the enabled state"_s.arg(old.ToString(), entered->ToString()));
    m_enabled = entered;
}

} // namespace Helvard::States
