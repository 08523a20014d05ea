/*
 * Turns raw mouse events into a joystick vector, a hold-and-tap button and a logged hit area. The
 * joystick's handlers only store the vector, and OnUpdate moves the knob after it. The button's
 * optional press time is its whole state: set on press, cleared by release, by leaving or by a
 * lost grab.
 */
#include "ui/toolkit/scene/PointerWidgets.h"

#include "platform/core/FrameLoop.h"

namespace Helvard::UI {

VirtualJoystick::VirtualJoystick(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
    SetUpdating(true);
}

void VirtualJoystick::mouseMoveEvent(QMouseEvent* event)
{
    // Maps the item's rectangle to -1..1 on both axes, with z flipped because y grows downwards.
    // In a 200 wide item, x = 150 gives 0.5.
    m_inputVector = {static_cast<float>(2 * event->position().x() / width() - 1), 0,
                     static_cast<float>(1 - 2 * event->position().y() / height())};
    // A corner would give (1, 1), of length 1.41; it is cut to about (0.71, 0.71), while shorter
    // vectors keep their length.
    if (m_inputVector.length() > 1)
        m_inputVector.normalize();
}

void VirtualJoystick::OnUpdate()
{
    constexpr qreal ShareOfTheWay = 0.8;
    if (QQuickItem* knob = childItems().value(0)) {
        const QPointF target((width() * (1 + m_inputVector.x()) - knob->width()) / 2,
                             (height() * (1 - m_inputVector.z()) - knob->height()) / 2);
        // Covers 80% of the remaining way in each update: a gap of 100 shrinks to 20, then to 4.
        knob->setPosition(knob->position() + ShareOfTheWay * (target - knob->position()));
    }
}

EditorEventButton::EditorEventButton(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void EditorEventButton::mousePressEvent(QMouseEvent*)
{
    m_pressedAt = FrameLoop::Instance().Time();
    SetUpdating(true);
}

void EditorEventButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!contains(event->position()))
        mouseUngrabEvent();
}

void EditorEventButton::mouseReleaseEvent(QMouseEvent*)
{
    constexpr double LongestTap = 0.2;
    // Worked out before the ungrab handler below clears the press time. A press that has already
    // left the item has no time, and so is no tap.
    const bool tapped = m_pressedAt && FrameLoop::Instance().Time() - *m_pressedAt <= LongestTap;
    mouseUngrabEvent();
    if (tapped)
        emit pointerUp();
}

void EditorEventButton::mouseUngrabEvent()
{
    m_pressedAt.reset();
    SetUpdating(false);
}

UIEmptyRaycastTarget::UIEmptyRaycastTarget(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool UIEmptyRaycastTarget::contains(const QPointF& point) const
{
    const bool inside = Widget::contains(point);
    Log::Info(u"%1 was %2"_s.arg(objectName(), inside ? u"hit"_s : u"missed"_s));
    return inside;
}

} // namespace Helvard::UI
