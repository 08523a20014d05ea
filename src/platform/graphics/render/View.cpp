/*
 * Builds the matrices and settings for looking at the scene from a camera, from a cube's centre or
 * through a mirror, and works out which part of the picture a box can cover. A mirrored view
 * derives from an existing one, so tint and flipping carry on from it.
 */
#include "platform/graphics/render/View.h"

#include <QVector4D>

#include <array>
#include <cmath>

namespace Helvard::Graphics {

namespace {

QMatrix4x4 ReflectionIn(const Plane& plane)
{
    QMatrix4x4 matrix;
    // Moves a point by twice its distance to the plane. With normal (0, 1, 0) and distance 1, a
    // height of 3 becomes 3 - 2 * (3 - 1) = -1. The normal must have length 1.
    for (int row = 0; row < 3; ++row)
        matrix.setRow(row, matrix.row(row) - 2 * plane.normal[row] * QVector4D(plane.normal, -plane.distance));
    return matrix;
}

/// Lengyel's oblique frustum: lays the near plane onto a plane given in eye space.
QMatrix4x4 WithNearPlane(QMatrix4x4 projection, QVector4D plane)
{
    const QMatrix4x4 inverse = projection.inverted();
    const QVector4D clipPlane = plane * inverse;
    const QVector4D farCorner =
        inverse * QVector4D(std::copysign(1.0F, clipPlane.x()), std::copysign(1.0F, clipPlane.y()), 1, 1);
    // Only the depth row changes, so the picture stays put. The scale sends the far corner
    // opposite the plane to depth 1.
    projection.setRow(2, plane * (2 / QVector4D::dotProduct(plane, farCorner)) - projection.row(3));
    return projection;
}

} // namespace

View View::Of(const Camera& camera, QSizeF targetSize)
{
    return {camera.ViewMatrix(), camera.ProjectionMatrix(targetSize), camera.node->WorldPosition(), camera.layers};
}

View View::OfCubeFace(QVector3D position, int face)
{
    static constexpr std::array<QVector2D, 6> PitchAndYaw{{{0, 90}, {0, -90}, {-90, 0}, {90, 0}, {0, 0}, {0, 180}}};
    // Throws for a face outside 0 to 5.
    const QVector2D angles = PitchAndYaw.at(static_cast<std::size_t>(face));

    Camera camera;
    camera.fieldOfView = 90;
    camera.layers = camera.mirrorLayers;
    camera.node->SetLocalPosition(position);
    camera.node->SetLocalRotation(QQuaternion::fromEulerAngles(angles.x(), angles.y(), 0));

    // A cube's faces are stored from the top down.
    View view = Of(camera, {1, 1});
    // Turning the picture upside down also reverses the winding of triangles, hence the flag.
    view.projection.setRow(1, -view.projection.row(1));
    view.flipped = true;
    view.drawingCube = true;
    return view;
}

View View::InMirror(const FlatMirror& mirror, LayerMask mirrorLayers) const
{
    const Plane& plane = mirror.plane;
    const QMatrix4x4 reflection = ReflectionIn(plane);
    View view = *this;
    view.toEye = toEye * reflection;
    // The plane is carried into the reflected eye space, the one this projection works in.
    view.projection = WithNearPlane(projection, QVector4D(plane.normal, -plane.distance) * view.toEye.inverted());
    view.eye = reflection.map(eye);
    view.layers = mirrorLayers;
    view.flipped = !flipped;
    view.tint = tint * mirror.tint;
    return view;
}

QRectF View::Footprint(const Bounds& bounds) const
{
    const QRectF whole(-1, -1, 2, 2);
    const QMatrix4x4 toClip = projection * toEye;
    Bounds covered{{1, 1, 0}, {-1, -1, 0}};
    int clipped = 0;
    int behindEye = 0;
    for (const QVector3D corner : bounds.Corners()) {
        const QVector4D clip = toClip * QVector4D(corner, 1);
        clipped += clip.z() < -clip.w() ? 1 : 0;
        behindEye += clip.w() <= 0 ? 1 : 0;
        covered.Include(clip.toVector3DAffine());
    }
    if (clipped == 8)
        return {};
    // A corner at or behind the eye has no usable projection, so the box may cover anything.
    return behindEye > 0 ? whole : whole & QRectF(covered.min.toPointF(), covered.max.toPointF());
}

} // namespace Helvard::Graphics
