#include "platform/ui/Input.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/ui/Items.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace Helvard::UI {
namespace {

constexpr int MouseFinger = -1;
constexpr int LeftWheelFinger = -2;
constexpr int RightWheelFinger = -3;
/// Pixels from the pointer to each finger of a wheel pinch, and how far one notch of the wheel moves each of them.
/// Every notch moves them alike, so that a pinch that goes by the pixels zooms by the same factor for each notch.
constexpr qreal PinchReach = 100;
constexpr qreal PinchPixelsPerStep = 7;
/// Notches that one pinch takes at most, so that the fingers never meet; the rest wait for the next.
constexpr float MostStepsPerPinch = 8;

bool HasLifted(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

TouchPhase PhaseOf(QEventPoint::State state)
{
    switch (state) {
    case QEventPoint::Pressed: return TouchPhase::Began;
    case QEventPoint::Released: return TouchPhase::Ended;
    default: return TouchPhase::Moved;
    }
}

/// Qt also makes mouse events from touches that nothing used.
bool IsMouseFinger(const QMouseEvent& mouse)
{
    return mouse.source() == Qt::MouseEventNotSynthesized &&
           (mouse.type() == QEvent::MouseMove ? mouse.buttons().testFlag(Qt::LeftButton)
                                              : mouse.button() == Qt::LeftButton);
}

} // namespace

Input::Input(QQuickWindow& window) : m_window(window)
{
    window.installEventFilter(this);
    Connect(&FrameLoop::Instance(), &FrameLoop::FrameStarted, this, &Input::BeginFrame);
}

bool Input::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (const auto& mouse = static_cast<QMouseEvent&>(*event); IsMouseFinger(mouse))
            Queue(MouseFinger, PhaseOf(mouse.points().first().state()), mouse.position());
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
            Queue(point.id(), PhaseOf(point.state()), point.position());
        break;
    case QEvent::TouchCancel:
        m_pending.clear();
        for (const Touch& touch : m_touches)
            Queue(touch.fingerId, TouchPhase::Canceled, touch.position);
        break;
    case QEvent::Wheel:
        m_pendingWheelSteps += static_cast<float>(static_cast<QWheelEvent*>(event)->angleDelta().y()) /
                               static_cast<float>(QWheelEvent::DefaultDeltasPerStep);
        m_wheelPosition = static_cast<QWheelEvent*>(event)->position();
        break;
    default: break;
    }
    return false;
}

void Input::Queue(int fingerId, TouchPhase phase, QPointF position)
{
    const bool overUi = phase == TouchPhase::Began && PressTargetAt(*m_window.contentItem(), position);
    m_pending.push_back({.fingerId = fingerId, .phase = phase, .position = position, .overUi = overUi});
}

void Input::QueueWheelPinch()
{
    const bool overUi = PressTargetAt(*m_window.contentItem(), m_wheelPosition);
    const float steps = std::clamp(m_pendingWheelSteps, -MostStepsPerPinch, MostStepsPerPinch);
    m_pendingWheelSteps -= steps;
    const qreal spread = PinchReach + PinchPixelsPerStep * steps;
    for (const auto& [phase, reach] :
         {std::pair{TouchPhase::Began, PinchReach}, {TouchPhase::Moved, spread}, {TouchPhase::Ended, spread}}) {
        m_pending.push_back({LeftWheelFinger, phase, m_wheelPosition - QPointF(reach, 0), {}, overUi});
        m_pending.push_back({RightWheelFinger, phase, m_wheelPosition + QPointF(reach, 0), {}, overUi});
    }
}

void Input::BeginFrame()
{
    m_backKeyDown = std::exchange(m_backKeyPending, false);

    std::erase_if(m_touches, HasLifted);
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    if (m_pendingWheelSteps != 0 && m_touches.empty() && m_pending.empty())
        QueueWheelPinch();
    while (!m_pending.empty() && Apply(m_pending.front()))
        m_pending.pop_front();
}

/// False when the change has to wait for the next frame, because it would hide the one before it.
bool Input::Apply(const Touch& change)
{
    const auto touch = std::ranges::find(m_touches, change.fingerId, &Touch::fingerId);
    if (touch == m_touches.end()) {
        if (change.phase == TouchPhase::Began)
            m_touches.push_back(change);
        return true;
    }
    if (touch->phase == TouchPhase::Began || HasLifted(*touch) ||
        (HasLifted(change) && touch->phase == TouchPhase::Moved))
        return false;

    if (HasLifted(change))
        touch->phase = change.phase;
    else if (change.position != touch->position)
        touch->phase = TouchPhase::Moved;
    touch->deltaPosition += change.position - touch->position;
    touch->position = change.position;
    return true;
}

} // namespace Helvard::UI
