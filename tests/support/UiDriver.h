#pragma once

#include "support/Printers.h"
#include "support/VirtualTime.h"

#include <QImage>
#include <QQuickItem>

#include <vector>

namespace Helvard::Testing {

/// Uses the app's window the way a person does, through real touch and key events, stepping the clock as it goes.
///
/// A control is named by its `objectName`, or by a text that it shows. "a/b" is the b inside an a. Only what is
/// visible counts. What a person could not do, such as pressing something hidden, disabled, covered or off screen,
/// throws, which fails the test.
class UiDriver {
public:
    explicit UiDriver(VirtualTime& time) : m_time(time) {}

    /// Shows the window and waits until it has the keyboard.
    void Open();

    /// Every match, in the order of the item tree.
    std::vector<QQuickItem*> FindAll(const QString& name) const;
    /// The first match; throws when there is none.
    QQuickItem& Find(const QString& name) const;
    bool Shows(const QString& name) const { return !FindAll(name).empty(); }
    /// Every visible text, in the order of the item tree.
    QStringList Texts() const;

    /// Waits up to a few seconds for a match that can be pressed, scrolls it into view and taps it.
    void Tap(const QString& name);
    void Tap(QQuickItem& item);
    /// Taps a point of the window, whatever is there.
    void TapAt(QPointF position);
    void Drag(QPointF from, QPointF to, int frames = 8);
    /// Moves two fingers at once, each in a straight line.
    void DragTwo(QLineF first, QLineF second, int frames = 8);
    /// Two fingers side by side, whose distance changes.
    void Pinch(QPointF centre, qreal fromDistance, qreal toDistance);
    /// Positive steps turn the wheel away from the user.
    void Wheel(QPointF position, int steps);
    /// Types into whatever has the keyboard.
    void Type(const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void PressBack() { PressKey(Qt::Key_Escape); }

    /// Steps until the condition holds; throws, naming `what`, when it takes too long.
    void WaitUntil(const char* what, const std::function<bool()>& condition, double timeoutSeconds = 120);
    void WaitFor(const QString& name);
    /// Lets slides, fades and pulses come to their end.
    void Settle() { m_time.Advance(0.6); }

    QImage Screenshot() const;
    static QPointF CentreOf(const QQuickItem& item);

private:
    bool CanPress(QQuickItem& item) const;
    void Stroke(const std::vector<QLineF>& fingers, int frames);

    VirtualTime& m_time;
};

} // namespace Helvard::Testing
