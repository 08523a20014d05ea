#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/render/FlatMirror.h"

#include <QMatrix4x4>
#include <QRectF>

namespace Helvard::Graphics {

/// The viewpoint of one pass over the scene: a camera's, its image in a mirror, or one face of a cube.
struct View {
    QMatrix4x4 toEye;
    QMatrix4x4 projection;
    QVector3D eye;
    LayerMask layers = 0;
    /// The picture is mirrored, so front faces run clockwise.
    bool flipped = false;
    bool drawingCube = false;
    /// Multiplies all light.
    QVector3D tint{1, 1, 1};

    static View Of(const Camera& camera, QSizeF targetSize);
    /// `face` is in OpenGL's order.
    static View OfCubeFace(QVector3D position, int face);

    /// What this view sees in a mirror, without whatever lies behind the mirror.
    View InMirror(const FlatMirror& mirror, LayerMask mirrorLayers) const;
    /// The part of the picture that a box may cover, from -1 to 1 with y up; empty when it is out of sight.
    QRectF Footprint(const Bounds& bounds) const;
};

} // namespace Helvard::Graphics
