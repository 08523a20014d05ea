#pragma once

#include "platform/ui/Widget.h"

#include <QVector2D>

namespace Helvard::UI {

/// The world map above the lists of regions and countries.
class MapContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(MapContainerBase)
    Q_PROPERTY(QVector2D mapPosition MEMBER m_position NOTIFY changed)
    Q_PROPERTY(float mapZoom MEMBER m_zoom NOTIFY changed)
    Q_PROPERTY(QString areaName MEMBER m_areaName NOTIFY changed)

public:
    /// Enlarges the map about its middle, and moves it against `position`: fractions of its own size, with y up.
    Q_INVOKABLE void FocusMap(QVector2D position, float zoom)
    {
        m_position = position;
        m_zoom = zoom;
        emit changed();
    }

    void SetAreaName(const QString& name)
    {
        m_areaName = name;
        emit changed();
    }

signals:
    void changed();

private:
    QVector2D m_position;
    float m_zoom = 1;
    QString m_areaName;
};

} // namespace Helvard::UI
