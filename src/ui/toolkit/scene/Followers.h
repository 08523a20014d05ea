#pragma once

// Widgets that keep up with something else.

#include "platform/graphics/Node.h"
#include "platform/ui/Widget.h"
#include "ui/toolkit/pictures/BitmapItem.h"
#include "ui/toolkit/toggles/PlainToggle.h"

#include <QColor>
#include <QPolygonF>
#include <QQmlListProperty>

namespace Helvard::UI {

/// Keeps its centre on the point of the screen where the main camera sees an object of the scene.
class UIWorldSpaceFollower : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTarget(const Graphics::NodePtr& target) { m_target = target; }

protected:
    void OnCreate() override;

private:
    void Follow();

    std::weak_ptr<Graphics::Node> m_target;
};

/// Draws a line through the centres of some items, as far as it lies within the highlighter.
class UIHighlighter : public BitmapItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> points READ Points CONSTANT)
    Q_PROPERTY(QColor color MEMBER m_color)
    Q_PROPERTY(qreal thickness MEMBER m_thickness)

public:
    explicit UIHighlighter(QQuickItem* parent = nullptr);

protected:
    QImage Draw(QSize pixels) const override;

private:
    QQmlListProperty<QQuickItem> Points() { return {this, &m_points}; }
    void Follow();

    QList<QQuickItem*> m_points;
    QPolygonF m_line;
    QColor m_color = Qt::white;
    qreal m_thickness = 2;
};

/// A toggle in a horizontal list, which scrolls into view when it is switched on or shown while on.
class UIToggleScrollViewUpdater : public PlainToggle {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnShow() override { ValueChanged(IsOn()); }
    void ValueChanged(bool on) override;
};

} // namespace Helvard::UI
