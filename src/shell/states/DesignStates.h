#pragma once

// The states in which the 3D car is shown. They build it and point the orbit camera at what is being edited.

#include "app/states/State.h"

namespace Helvard::States {

class DesignState final : public State {
public:
    DesignState() : State(StateType::Design) {}

    void OnStateEnter() override;
    void OnStateEnable() override;
    void OnStateDisable() override;
    void OnStateExit() override;
};

class EditPanelState final : public State {
public:
    EditPanelState() : State(StateType::EditPanel) {}

    void OnStateEnter() override;
    void OnStateEnable() override;
    void OnStateExit() override;
};

class SelectWallState final : public State {
public:
    SelectWallState() : State(StateType::SelectWall) {}

    void OnStateEnable() override;
};

/// An editor that always looks at the same type of component: the door, the mirrors.
class EditComponentState final : public State {
public:
    EditComponentState(StateType type, QString componentType) : State(type), m_componentType(std::move(componentType))
    {
    }

    void OnStateEnter() override;

private:
    QString m_componentType;
};

class EditWallState final : public State {
public:
    EditWallState() : State(StateType::EditWall) {}

    void OnStateEnter() override;
};

/// An editor of the floor, or of the skirting along it: it looks down into the car, through its door.
class EditFloorState final : public State {
public:
    using State::State;

    void OnStateEnter() override;
};

class EditCeilingState final : public State {
public:
    EditCeilingState() : State(StateType::EditCeiling) {}

    void OnStateEnter() override;
};

class EditCopState final : public State {
public:
    EditCopState() : State(StateType::EditCopComponent) {}

    void OnStateEnter() override;
};

class EditHandrailState final : public State {
public:
    EditHandrailState() : State(StateType::EditHandrail) {}

    void OnStateEnter() override;
};

class EditMediaScreenState final : public State {
public:
    EditMediaScreenState() : State(StateType::EditMediaScreen) {}

    void OnStateEnter() override;
};

class CustomMaterialInputChoiceState final : public State {
public:
    CustomMaterialInputChoiceState() : State(StateType::CustomMaterialInputChoice) {}

    void OnStateEnable() override;
};

} // namespace Helvard::States
