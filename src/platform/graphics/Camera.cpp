/*
 * Builds the matrices from world to eye to picture, and uses them to convert between points of a
 * target and the world. `RayThrough` and `Project` undo each other's mapping, so their viewport
 * and y conventions must change together.
 */
#include "platform/graphics/Camera.h"

namespace Helvard::Graphics {

QMatrix4x4 Camera::ViewMatrix() const
{
    QMatrix4x4 view;
    // A point meets these steps from last to first: moved, turned, then mirrored, because nodes
    // look along +z and OpenGL along -z.
    view.scale(1, 1, -1);
    view.rotate(node->WorldRotation().conjugated());
    view.translate(-node->WorldPosition());
    return view;
}

QMatrix4x4 Camera::ProjectionMatrix(QSizeF targetSize) const
{
    if (projection)
        return *projection;
    const QRectF area = ViewportOn(targetSize);
    QMatrix4x4 matrix;
    // The picture is 2 units wide after projection, so a shift of 0.25 moves it by 0.5. Its y
    // points up, hence the minus.
    matrix.translate(static_cast<float>(2 * shift.x()), static_cast<float>(-2 * shift.y()));
    matrix.perspective(fieldOfView, area.isEmpty() ? 1 : static_cast<float>(area.width() / area.height()), nearPlane,
                       farPlane);
    return matrix;
}

Ray Camera::RayThrough(QPointF point, QSizeF targetSize) const
{
    const QRectF area = ViewportOn(targetSize);
    const auto x = static_cast<float>(2 * (point.x() - area.left()) / area.width() - 1);
    const auto y = static_cast<float>(1 - 2 * (point.y() - area.top()) / area.height());
    const QMatrix4x4 toEye = ProjectionMatrix(targetSize).inverted();
    const QMatrix4x4 toWorld = ViewMatrix().inverted();
    const QVector3D start = toEye.map(QVector3D(x, y, -1));
    // The ray starts on the near plane, at depth -1; a second depth gives its direction.
    return {toWorld.map(start), toWorld.mapVector(toEye.map(QVector3D(x, y, 0)) - start).normalized()};
}

QPointF Camera::Project(QVector3D point, QSizeF targetSize) const
{
    const QRectF area = ViewportOn(targetSize);
    const QVector3D device = (ProjectionMatrix(targetSize) * ViewMatrix()).map(point);
    return {area.left() + area.width() * (1 + device.x()) / 2, area.top() + area.height() * (1 - device.y()) / 2};
}

QRectF Camera::ViewportOn(QSizeF targetSize) const
{
    return {viewport.x() * targetSize.width(), viewport.y() * targetSize.height(),
            viewport.width() * targetSize.width(), viewport.height() * targetSize.height()};
}

} // namespace Helvard::Graphics
