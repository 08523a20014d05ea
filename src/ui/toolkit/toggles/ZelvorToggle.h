#pragma once

#include "ui/toolkit/toggles/PhasedControl.h"

#include <QPointer>

Q_MOC_INCLUDE("ui/toolkit/toggles/ZelvorToggleGroup.h")

namespace Helvard::UI {

class ZelvorToggleGroup;

/// The app's two-state control. Alone, a press flips it; in a group, the group decides.
class ZelvorToggle : public PhasedControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    Q_PROPERTY(Helvard::UI::ZelvorToggleGroup* toggleGroup READ ToggleGroup WRITE SetToggleGroup)
    /// Seconds from off to on.
    Q_PROPERTY(float animationDuration MEMBER m_animationDuration)
    /// A press while it is on is ignored.
    Q_PROPERTY(bool ignoreRepress MEMBER m_ignoreRepress)

public:
    using PhasedControl::PhasedControl;
    ~ZelvorToggle() override;

    bool IsOn() const { return m_isOn; }
    /// Bypasses the group and raises no event. A hidden toggle never animates.
    void SetState(bool isOn, bool instant);
    /// `SetState`, instantly.
    void SetIsOn(bool isOn) { SetState(isOn, true); }

    ZelvorToggleGroup* ToggleGroup() const;
    /// Joins the group.
    void SetToggleGroup(ZelvorToggleGroup* group);

    /// What a click does. A silent press raises no event, so it leaves a member of a group as it is.
    virtual void Pressed(bool silent);

    virtual QString ToString() const { return objectName(); }

signals:
    /// An accepted press. The group listens first, so later listeners see the new state.
    void OnToggleStateChange(Helvard::UI::ZelvorToggle* toggle);
    /// Raised by the destructor: use the pointer only to compare it.
    void OnToggleDestroyed(Helvard::UI::ZelvorToggle* toggle);
    /// For QML, after a press. A member of a group raises it twice, first for the group.
    void toggled(bool isOn);
    void isOnChanged();

protected:
    void OnCreate() override;
    void OnHide() override;
    void OnClick(QPointF /*position*/) override { Pressed(false); }

private:
    void JumpToState();
    Routine Animate();

    QPointer<ZelvorToggleGroup> m_toggleGroup;
    RoutineHandle m_animationRoutine;
    float m_animationDuration = 0.2f;
    bool m_isOn = false;
    bool m_ignoreRepress = true;
};

} // namespace Helvard::UI
