#pragma once

#include "app/states/StateType.h"

#include <memory>
#include <vector>

namespace Helvard::States {

/// A node of a state tree. One state is *enabled*; it and its ancestors are *entered*.
/// As it stands, a state shows its screen while it is entered.
class State {
public:
    explicit State(StateType type) : m_type(type) {}
    virtual ~State() = default;
    Q_DISABLE_COPY_MOVE(State)

    /// Adds a child, made from the arguments, after the others.
    template <typename Child = State, typename... Arguments>
    Child& Add(Arguments&&... arguments)
    {
        auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
        Child& added = *child;
        static_cast<State&>(added).m_parent = this;
        m_children.push_back(std::move(child));
        return added;
    }

    StateType Type() const { return m_type; }
    /// Null for the root.
    State* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<State>>& Children() const { return m_children; }
    bool IsRoot() const { return m_parent == nullptr; }
    QString ToString() const { return States::ToString(m_type); }

    /// Goes to the parent as a user choice. The root stays.
    void SetStateToParent() const;

    /// Shows the state's screen and lets the display sleep.
    virtual void OnStateEnter();
    /// Hides the state's screen.
    virtual void OnStateExit();
    virtual void OnStateEnable() {}
    virtual void OnStateDisable() {}
    virtual void OnStateTick() {}
    virtual void OnStateFixedTick() {}

private:
    StateType m_type;
    State* m_parent = nullptr;
    std::vector<std::unique_ptr<State>> m_children;
};

/// The top of a tree. It leaves the display's sleep alone: the XR tree's root is entered while the splash keeps the
/// display awake.
class RootState final : public State {
public:
    RootState() : State(StateType::Root) {}

    void OnStateEnter() override;
};

} // namespace Helvard::States
