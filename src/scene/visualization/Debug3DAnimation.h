#pragma once

#include "platform/graphics/Node.h"

#include <QObject>

namespace Helvard::DevelopmentUtilities {

/// Keeps a node pulsing and turning for as long as this lives. It marks the placeholder of a missing mesh.
class Debug3DAnimation : public QObject {
public:
    explicit Debug3DAnimation(Graphics::NodePtr node);

    float scaleDiff = 0.25F;  ///< How far the scale swings either way, as a share of the node's first scale.
    float speed = 1;          ///< Swings a second.
    float rotationSpeed = 50; ///< Degrees a second, about the node's own up axis.

private:
    void Update();

    Graphics::NodePtr m_node;
    QVector3D m_initialScale;
    float m_phase = 0.5F;
    float m_direction = 1;
};

} // namespace Helvard::DevelopmentUtilities
