#pragma once

#include "platform/ui/Widget.h"

#include <QVector3D>

#include <optional>

namespace Helvard::UI {

/// An on-screen joystick. Its first child is the knob.
class VirtualJoystick : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(VirtualJoystickBase)

public:
    explicit VirtualJoystick(QQuickItem* parent = nullptr);

    /// Right is +x and up is +z; no longer than 1.
    QVector3D InputVector() const { return m_inputVector; }
    void SetInputVector(QVector3D input) { m_inputVector = input; }

protected:
    void OnUpdate() override;
    void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* /*event*/) override { m_inputVector = {}; }
    void mouseUngrabEvent() override { m_inputVector = {}; }

private:
    QVector3D m_inputVector;
};

/// A button that is held down. Leaving it ends the press without an event.
class EditorEventButton : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit EditorEventButton(QQuickItem* parent = nullptr);

signals:
    /// In every frame while it is held.
    void pointerDown();
    /// It was released within a fifth of a second.
    void pointerUp();

protected:
    void OnUpdate() override { emit pointerDown(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    std::optional<double> m_pressedAt;
};

/// Catches the pointer within its rectangle, and logs every test of that.
class UIEmptyRaycastTarget : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit UIEmptyRaycastTarget(QQuickItem* parent = nullptr);

    bool contains(const QPointF& point) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

} // namespace Helvard::UI
