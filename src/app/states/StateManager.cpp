#include "app/states/StateManager.h"

#include "platform/core/Failure.h"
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
    while (!IsWithin(&next, old))
        old = old->Parent();
    return old;
}

/// Enters the states from below `entered` down to `state`.
void EnterDownTo(State& state, const State* entered)
{
    if (&state == entered)
        return;
    EnterDownTo(*state.Parent(), entered);
    state.OnStateEnter();
}

} // namespace

StateManager::StateManager(std::unique_ptr<State> root) : m_root(std::move(root))
{
    Register(*m_root);
    m_enabled = m_root.get();
    SetState(m_root->Type(), true, false);
}

void StateManager::SetState(StateType stateType, bool forceEnter, bool userChoice)
{
    Log::Info(u"Setting state to "_s + ToString(stateType));
    const auto found = m_states.find(stateType);
    if (found == m_states.end())
        return Log::Error(u"Tried to set state %1 which does not exist in hierarchy!"_s.arg(ToString(stateType)));

    State& next = *found->second;
    if (&next != m_enabled) {
        SwitchTo(next);
    } else if (forceEnter) {
        next.OnStateEnter();
        next.OnStateEnable();
    }
    if (userChoice)
        m_history.push_back(m_enabled);
    m_enabled = &next;
}

void StateManager::SetPreviousState()
{
    if (m_history.empty())
        return Log::Warning(u"There is no previous state to return to"_s);
    SetState(m_history.back()->Type(), false, false);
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

void StateManager::SwitchTo(State& next) const
{
    m_enabled->OnStateDisable();
    const State* common = FindCommonAncestor(next, m_enabled);
    for (State* state = m_enabled; state != common; state = state->Parent())
        state->OnStateExit();
    EnterDownTo(next, common);
    next.OnStateEnable();
}

} // namespace Helvard::States
