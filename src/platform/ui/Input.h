#pragma once

#include "platform/core/SoleInstance.h"

#include <QObject>
#include <QPointF>

#include <deque>
#include <vector>

class QQuickWindow;

namespace Helvard::UI {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Lengths are logical pixels from the window's top left corner; y points down.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;
    /// The movement since the frame before.
    QPointF deltaPosition;
    /// It came down on a control, or on anything else of the UI that takes presses.
    bool overUi = false;
};

/// The window's raw input, as it stands in the current frame. The UI gets the same events through Qt.
/// The left mouse button is a finger, and turning the wheel is two fingers that pinch around the pointer.
class Input final : public QObject, public SoleInstance<Input> {
    Q_OBJECT

public:
    explicit Input(QQuickWindow& window);

    /// In the order in which they came down. A finger always begins and ends in different frames.
    const std::vector<Touch>& Touches() const { return m_touches; }
    /// Whether the back key went down since the frame before.
    bool BackKeyDown() const { return m_backKeyDown; }

    /// Reports a press of the back key that no control has used.
    void PressBackKey() { m_backKeyPending = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Queue(int fingerId, TouchPhase phase, QPointF position);
    void QueueWheelPinch();
    void BeginFrame();
    bool Apply(const Touch& change);

    QQuickWindow& m_window;
    std::deque<Touch> m_pending;
    std::vector<Touch> m_touches;
    float m_pendingWheelSteps = 0;
    QPointF m_wheelPosition;
    bool m_backKeyPending = false;
    bool m_backKeyDown = false;
};

} // namespace Helvard::UI
