#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Keeps the selected field of a scrolling form in sight, and above the soft keyboard while there is one.
/// Give it the size of the screen.
class FormKeyboard : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(FormKeyboardBase)
    Q_PROPERTY(QQuickItem* scroller MEMBER m_scroller)
    /// Plays the soft keyboard in the development host. Hiding it closes that keyboard.
    Q_PROPERTY(QQuickItem* simulatedKeyboard MEMBER m_simulatedKeyboard)

public:
    using Widget::Widget;

    void OnInputFieldSelect(QQuickItem* field);

protected:
    void OnHide() override;

private:
    bool IsKeyboardVisible() const;
    qreal KeyboardHeight() const;
    qreal TargetPosition(const QQuickItem& field) const;
    Routine HoldAboveKeyboard(QQuickItem* field, qreal savedPosition);
    /// While it is held the user cannot scroll the form, and it has room below its end.
    void SetHeld(bool held);

    QQuickItem* m_scroller = nullptr;
    QQuickItem* m_simulatedKeyboard = nullptr;
    RoutineHandle m_keyboardCloseRoutine;
};

} // namespace Helvard::UI
