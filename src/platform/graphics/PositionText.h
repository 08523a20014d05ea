#pragma once

#include "platform/graphics/Node.h"

namespace Helvard::Graphics {

/// A node's place in the world for developers to read, such as "(0.00, 1.60, 0.25)".
inline QString PositionText(const Node& node)
{
    const QVector3D position = node.WorldPosition();
    return QString::asprintf("(%.2f, %.2f, %.2f)", position.x(), position.y(), position.z());
}

} // namespace Helvard::Graphics
