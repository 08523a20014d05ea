#pragma once

#include "platform/ui/Widget.h"

#include <QPointer>

namespace Helvard::UI {

/// Covers a text field and, while that is selected, keeps it clear of the soft keyboard by scrolling the list around
/// it.
class InputFieldFocuser : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ IsSelected WRITE SetSelected)
    /// The share of the screen's height that is made free below the list's end.
    Q_PROPERTY(qreal screenFactor MEMBER m_screenFactor)

public:
    using Widget::Widget;

    /// Pixels; 0 while there is no soft keyboard.
    static int GetKeyboardHeight();
    /// As a share of the screen's height.
    static qreal GetKeyboardHeightRatio();

    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);

protected:
    void OnHide() override { Restore(); }

private:
    Routine FollowKeyboard();
    void MoveAboveKeyboard();
    void Restore();

    /// Set while the list is moved.
    QPointer<QQuickItem> m_movedList;
    qreal m_oldOffset = 0;
    qreal m_screenFactor = 0.3;
    bool m_selected = false;
};

/// The height of the notch or the status bar at the top of the screen.
qreal UpperAreaHeight();

} // namespace Helvard::UI
