#pragma once

#include "app/states/StateType.h"

namespace Helvard::UI::Actions {

/// Goes to a fixed state of the XR machine. A screen's QML binds it to a button: `onClicked: toAr.SetState()`.
class ArStateAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Helvard::States::StateType stateType MEMBER m_stateType REQUIRED)

public:
    Q_INVOKABLE void SetState() const;

private:
    StateType m_stateType = StateType::Root;
};

} // namespace Helvard::UI::Actions
