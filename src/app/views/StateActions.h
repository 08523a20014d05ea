#pragma once

// Navigation that a screen's QML binds to a button: `onClicked: toHome.SetState()`.

#include "app/states/StateType.h"

#include <QQmlListProperty>

namespace Helvard::UI::Actions {

/// Goes to a fixed state.
class StateAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Helvard::States::StateType stateType MEMBER m_stateType REQUIRED)

public:
    Q_INVOKABLE void SetState() const;

private:
    StateType m_stateType = StateType::Root;
};

class StateSwitchPair : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Helvard::States::StateType parentState MEMBER parentState REQUIRED)
    Q_PROPERTY(Helvard::States::StateType targetState MEMBER targetState REQUIRED)

public:
    StateType parentState = StateType::Root;
    StateType targetState = StateType::Root;
};

/// Goes to the target of the first pair whose parent state is entered.
class StateSwitchAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Helvard::UI::Actions::StateSwitchPair> pairs READ Pairs CONSTANT)
    Q_CLASSINFO("DefaultProperty", "pairs")

public:
    QQmlListProperty<StateSwitchPair> Pairs() { return {this, &m_pairs}; }
    Q_INVOKABLE void SetState() const;

private:
    QList<StateSwitchPair*> m_pairs;
};

} // namespace Helvard::UI::Actions
