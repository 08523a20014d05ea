#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// The base of every control: it is held down, and clicked when released in place. A drag is never a click.
/// It is blocked by its own `interactable`, and by `enabled: false` on it or on anything above it.
class Pressable : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY availableChanged)
    Q_PROPERTY(bool available READ IsAvailable NOTIFY availableChanged)

public:
    explicit Pressable(QQuickItem* parent = nullptr);

    bool IsPressed() const { return m_pressed; }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Whether a press would count.
    bool IsAvailable() const { return m_interactable && isEnabled(); }

signals:
    /// After `OnClick`.
    void clicked();
    void pressedChanged();
    void availableChanged();

protected:
    /// A press that is refused goes to what lies behind.
    virtual bool TakesPressAt(QPointF /*position*/) const { return true; }
    virtual void OnClick(QPointF /*position*/) {}

    void mousePressEvent(QMouseEvent* event) override;
    /// The second of two quick presses is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void SetPressed(bool pressed);

    QPointF m_pressScenePosition;
    bool m_pressed = false;
    bool m_interactable = true;
};

} // namespace Helvard::UI
