/*
 * Turns mouse events into a held state and a click. A press sets the state, while a drag, a lost
 * grab or the release clears it, and a release counts only if the state lasted until then. Moving
 * back after a drag does not restore it.
 */
#include "ui/toolkit/buttons/Pressable.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>

namespace Helvard::UI {

Pressable::Pressable(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Pressable::itemChange(ItemChange change, const ItemChangeData& value)
{
    Widget::itemChange(change, value);
    // Not a connection to `enabledChanged`: Qt also sends that while the item is being destroyed, when it is no
    // longer a Pressable.
    if (change == ItemEnabledHasChanged)
        emit availableChanged();
}

void Pressable::SetInteractable(bool interactable)
{
    if (std::exchange(m_interactable, interactable) != interactable)
        emit availableChanged();
}

void Pressable::SetPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        emit pressedChanged();
}

void Pressable::mousePressEvent(QMouseEvent* event)
{
    // A control that is not interactable still accepts the press, so it does not fall through to
    // what lies behind.
    event->setAccepted(TakesPressAt(event->position()));
    m_pressScenePosition = event->scenePosition();
    SetPressed(event->isAccepted() && IsAvailable());
}

void Pressable::mouseMoveEvent(QMouseEvent* event)
{
    if (QLineF(m_pressScenePosition, event->scenePosition()).length() >
        QGuiApplication::styleHints()->startDragDistance())
        SetPressed(false);
}

void Pressable::mouseReleaseEvent(QMouseEvent* event)
{
    // The release point gets the same distance check, since it may be far away without a move
    // event before it.
    mouseMoveEvent(event);
    const bool click = m_pressed && IsAvailable();
    SetPressed(false);
    if (!click)
        return;

    // `OnClick` may destroy this control, so the signal is sent only if it still exists.
    const QPointer<Pressable> self(this);
    Guard([&] { OnClick(event->position()); });
    if (self)
        emit clicked();
}

void Pressable::mouseUngrabEvent()
{
    SetPressed(false);
}

} // namespace Helvard::UI
