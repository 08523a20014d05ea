#pragma once

#include "platform/graphics/Node.h"
#include "platform/graphics/Ray.h"
#include "platform/graphics/Texture.h"

#include <QColor>
#include <QMatrix4x4>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <optional>

namespace Helvard::Graphics {

using LayerMask = std::uint32_t;

constexpr LayerMask LayerBit(int layer)
{
    return LayerMask{1} << layer;
}

inline constexpr int DefaultLayer = 0;
/// For what stands between the camera and the inside of the car: only reflections show it.
inline constexpr int HiddenLayer = 13;

/// A point of view and how its picture is made. Points of the picture count from its upper left corner.
struct Camera {
    /// The camera looks along this node's forward axis. The node's scale does not affect the picture.
    NodePtr node = Node::Create();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.05F;
    float farPlane = 100;
    /// Moves the picture right and down by these fractions of its size, without changing the perspective.
    QPointF shift;
    /// Replaces the four values above: an OpenGL projection (x right, y up, looking along -z).
    std::optional<QMatrix4x4> projection;

    LayerMask layers = LayerBit(DefaultLayer);
    /// The layers that mirrors show to this camera.
    LayerMask mirrorLayers = LayerBit(DefaultLayer) | LayerBit(HiddenLayer);

    /// The part of the target that is drawn, in fractions of its size.
    QRectF viewport{0, 0, 1, 1};
    QColor clearColor = Qt::transparent;
    /// Stretched over the viewport, behind the scene.
    TexturePtr background;

    /// World to eye space, which is OpenGL's.
    QMatrix4x4 ViewMatrix() const;
    QMatrix4x4 ProjectionMatrix(QSizeF targetSize) const;
    /// The ray through a point of a target of that size.
    Ray RayThrough(QPointF point, QSizeF targetSize) const;
    /// Where a point of the world, in front of the camera, appears on a target of that size.
    QPointF Project(QVector3D point, QSizeF targetSize) const;
    /// `viewport` in the units of the target's size.
    QRectF ViewportOn(QSizeF targetSize) const;
};

} // namespace Helvard::Graphics
