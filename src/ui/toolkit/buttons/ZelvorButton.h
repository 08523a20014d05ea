#pragma once

#include "ui/toolkit/toggles/PhasedControl.h"

#include <QEasingCurve>

namespace Helvard::UI {

/// A push button that pulses, and reports the press when the pulse is over. A second press restarts the pulse, so
/// quick presses are reported once.
class ZelvorButton : public PhasedControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QEasingCurve transitionCurve MEMBER m_transitionCurve)
    /// Seconds for the whole pulse; 0 reports at once.
    Q_PROPERTY(float animationDuration MEMBER m_animationDuration)

public:
    using PhasedControl::PhasedControl;

signals:
    void OnButtonPressed(Helvard::UI::ZelvorButton* button);
    /// For QML, after `OnButtonPressed`.
    void buttonPressed();

protected:
    void OnShow() override { Draw(0); }
    void OnClick(QPointF position) override;

private:
    void Draw(float phase);
    Routine Pulse();
    void Report();

    QEasingCurve m_transitionCurve = QEasingCurve::OutQuad;
    RoutineHandle m_animationRoutine;
    float m_animationDuration = 0.15f;
};

class ZelvorTextButton : public ZelvorButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelvorTextButtonBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    using ZelvorButton::ZelvorButton;

    const QString& Text() const { return m_text; }
    void SetText(const QString& text);

signals:
    void textChanged();

private:
    QString m_text;
};

} // namespace Helvard::UI
