#pragma once

#include <QString>
#include <QVector3D>

#include <array>
#include <vector>

namespace Helvard {

namespace Graphics {
class Node;
}

namespace Visualization {
class VisualizationObject;
}

/// Takes the walls between a camera and the inside of the car, with all that hangs on them, out of sight and reach.
class WallHider {
public:
    WallHider();

    /// Throws on an unknown car shape.
    void PlaceHidePoints(const QString& carShape);

    /// Hidden objects move to `Graphics::HiddenLayer` and lose their collider.
    void Apply(QVector3D cameraPosition, const std::vector<Visualization::VisualizationObject*>& objects) const;

private:
    struct HidePoint {
        QString wallType;
        QString hideGroup;
        QVector3D inward;
        QVector3D position;
    };

    std::array<HidePoint, 4> m_hidePoints;
};

/// Moves a node to a render layer together with all that hangs on it.
void SetLayerRecursively(Graphics::Node& node, int layer);

} // namespace Helvard
