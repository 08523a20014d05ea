#pragma once

#include "ui/toolkit/buttons/Pressable.h"

#include <QEasingCurve>

namespace Helvard::UI {

/// An on/off switch with a sliding handle.
class GenericToggleButton : public Pressable {
    Q_OBJECT
    QML_NAMED_ELEMENT(GenericToggleButtonBase)
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    /// Where the handle and the colours stand, from 0, off, to 1.
    Q_PROPERTY(qreal phase MEMBER m_phase NOTIFY phaseChanged)
    Q_PROPERTY(QEasingCurve toggleCurve MEMBER m_toggleCurve)
    /// Seconds.
    Q_PROPERTY(float animationtime MEMBER m_animationtime)

public:
    using Pressable::Pressable;

    bool IsOn() const { return m_isOn; }
    /// Animates, without an event. Refused, with a warning, while the handle is moving.
    void SetIsOn(bool isOn);
    /// Raises no event.
    void ToggleInstantly(bool on);

signals:
    /// After every click, also one that was refused.
    void toggled(bool isOn);
    void isOnChanged();
    void phaseChanged();

protected:
    void OnClick(QPointF position) override;
    void OnHide() override { Draw(1); }

private:
    void Store(bool isOn);
    /// 1 is the look of the present state, 0 that of the other.
    void Draw(qreal progress);
    Routine Animate();

    QEasingCurve m_toggleCurve = QEasingCurve::InOutQuad;
    RoutineHandle m_animationRoutine;
    float m_animationtime = 0.25f;
    qreal m_phase = 0;
    bool m_isOn = false;
};

} // namespace Helvard::UI
