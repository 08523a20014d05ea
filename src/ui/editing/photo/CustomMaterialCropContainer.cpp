/*
 * Places a picture behind a square frame and works out which part of it the frame covers. On each
 * update touches change the target zoom and position, the actual values ease towards them, and
 * PlacePicture turns the result into item geometry. GetCropValues reads the same zoom, position
 * and turn, so the crop matches what is displayed. Locking stops touches, easing and turning, but
 * not the placing.
 */
#include "ui/editing/photo/CustomMaterialCropContainer.h"

#include "platform/core/Failure.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/Input.h"

#include <QLineF>

#include <algorithm>

namespace Helvard::UI {

namespace {

constexpr float StartZoom = 1.5F;
constexpr float ZoomPerPixel = 0.02F;
constexpr float RelativeMovePerPixel = 0.002F;
/// The share of the way to their targets that zoom and position go in a second, as long as frames are short.
constexpr float ZoomSpeed = 10;
constexpr float MoveSpeed = 10;

} // namespace

CustomMaterialCropContainer::CustomMaterialCropContainer(QQuickItem* parent) : Widget(parent)
{
    SetUpdating(true);
}

void CustomMaterialCropContainer::SetImage(const QImage& picture)
{
    // An empty picture counts as square, which avoids dividing by a height of zero.
    m_aspectRatio = picture.isNull() ? 1 : static_cast<float>(picture.width()) / static_cast<float>(picture.height());
    Require(m_imageContainer, "picture item").SetImage(picture);
    PlacePicture();
}

void CustomMaterialCropContainer::ResetValues()
{
    m_rotationTimes = 0;
    SnapToZoom(StartZoom);
}

void CustomMaterialCropContainer::SnapToZoom(float zoom)
{
    // Both are set, or OnUpdate would ease away again towards the old target.
    m_zoom = m_targetZoom = zoom;
    PlacePicture();
}

void CustomMaterialCropContainer::RotateImage()
{
    if (m_locked)
        return;
    // Stays within 0 to 3: a turn from 3 gives 0. The sides swap, so PlacePicture has to confine
    // the position anew.
    m_rotationTimes = (m_rotationTimes + 1) % 4;
    PlacePicture();
}

// Moving the picture right moves the crop left in it, hence the minus. For an unturned 2:1 picture
// at zoom 2 the size is (0.25, 0.5); centred, the crop runs from (0.375, 0.25) to (0.625, 0.75).
// With m_relativePos.x at 0.1, its left edge is 0.275.
CroppingData CustomMaterialCropContainer::GetCropValues() const
{
    const QVector2D size = CropTargeterRelativeSize();
    const QVector2D corner = (QVector2D(1, 1) - size) / 2 - m_relativePos;
    return {m_rotationTimes, QRectF(corner.toPointF(), (corner + size).toPointF())};
}

void CustomMaterialCropContainer::OnUpdate()
{
    if (!m_locked) {
        ReadTouches();
        const float deltaTime = FrameLoop::Instance().DeltaTime();
        // A frame of 0.016 s covers 0.16 of the way. One of 0.5 s would give 5 and overshoot, so
        // the factor is capped at 1, which lands on the target.
        m_zoom += (m_targetZoom - m_zoom) * std::min(deltaTime * ZoomSpeed, 1.0F);
        // Without this a drag past the edge would pile up, and would have to be undone before the
        // picture moved back.
        m_relativeTarget = Confined(m_relativeTarget);
        m_relativePos += (m_relativeTarget - m_relativePos) * std::min(deltaTime * MoveSpeed, 1.0F);
    }
    PlacePicture();
}

/// In sides of the frame.
QVector2D CustomMaterialCropContainer::UnzoomedSize() const
{
    // The shorter side is 1: a ratio of 2 gives (2, 1), and 0.5 gives (1, 2).
    return m_aspectRatio < 1 ? QVector2D(1, 1 / m_aspectRatio) : QVector2D(m_aspectRatio, 1);
}

QVector2D CustomMaterialCropContainer::RotatedSize() const
{
    const QVector2D size = UnzoomedSize();
    return m_rotationTimes % 2 == 0 ? size : QVector2D(size.y(), size.x());
}

QVector2D CustomMaterialCropContainer::CropTargeterRelativeSize() const
{
    return QVector2D(1, 1) / RotatedSize() / m_zoom;
}

QVector2D CustomMaterialCropContainer::Confined(QVector2D relativePosition) const
{
    // The room on either side of the centred frame: a share of 0.25 leaves 0.375 each way. Where
    // the frame covers the whole length or more, the picture is centred on that axis.
    const QVector2D slack = (QVector2D(1, 1) - CropTargeterRelativeSize()) / 2;
    const auto confine = [](float value, float reach) { return reach > 0 ? std::clamp(value, -reach, reach) : 0; };
    return {confine(relativePosition.x(), slack.x()), confine(relativePosition.y(), slack.y())};
}

void CustomMaterialCropContainer::ReadTouches()
{
    const std::vector<Touch>& touches = Input::Instance().Touches();
    // One touch inside this item is enough for all of them to count, so a pinch may have a finger
    // outside.
    if (std::ranges::none_of(touches, [&](const Touch& touch) { return contains(mapFromScene(touch.position)); }))
        return;

    if (touches.size() == 1) {
        m_relativeTarget += QVector2D(touches[0].deltaPosition) * RelativeMovePerPixel;
    } else if (touches.size() == 2) {
        const QLineF now(touches[0].position, touches[1].position);
        // Subtracting each finger's movement gives the line between them one step earlier.
        const QLineF before(now.p1() - touches[0].deltaPosition, now.p2() - touches[1].deltaPosition);
        const float step = ZoomPerPixel * static_cast<float>(now.length() - before.length());
        // The step grows with the zoom: fingers 10 pixels further apart give 0.2, which at zoom 2
        // and sensitivity 1 adds 0.4. The floor of 0.1 lets a zoom near zero grow again. The lower
        // constraint must not exceed the upper, as std::clamp requires.
        m_targetZoom = std::clamp(m_targetZoom + step * m_zoomSensitivity * std::max(m_targetZoom, 0.1F),
                                  m_zoomConstraints.x(), m_zoomConstraints.y());
    }
}

void CustomMaterialCropContainer::PlacePicture()
{
    m_relativePos = Confined(m_relativePos);

    const float side = static_cast<float>(Require(m_cropTargeter, "crop frame").width()) * m_zoom;
    const QPointF extent = (UnzoomedSize() * side).toPointF();
    // The offset uses the turned size, but the item keeps its unturned extent, because setRotation
    // turns it about its centre afterwards.
    const QPointF middle = boundingRect().center() + (m_relativePos * RotatedSize() * side).toPointF();
    RawImage& picture = Require(m_imageContainer, "picture item");
    picture.setSize({extent.x(), extent.y()});
    picture.setPosition(middle - extent / 2);
    picture.setRotation(90 * m_rotationTimes);
}

void CustomMaterialCropContainer::SetLocked(bool locked)
{
    m_locked = locked;
    emit lockedChanged();
}

} // namespace Helvard::UI
