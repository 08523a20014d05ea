/*
 * Three helpers that tie items to things that move. The follower and the highlighter run on the
 * frame loop's `LateUpdate`: one places its item over a scene node, the other rebuilds a line
 * through its points and redraws only when that differs. The updater acts when its toggle is
 * switched on and scrolls the list if the toggle is not fully in view.
 */
#include "ui/toolkit/scene/Followers.h"

#include "platform/ui/Items.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Scrolling.h"
#include "scene/camera/CameraController.h"

#include <QPainter>

#include <algorithm>

namespace Helvard::UI {

void UIWorldSpaceFollower::OnCreate()
{
    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, &UIWorldSpaceFollower::Follow);
}

void UIWorldSpaceFollower::Follow()
{
    // The node is held weakly; once it is gone, the item stays where it was.
    const Graphics::NodePtr target = m_target.lock();
    if (!target || !isVisible())
        return;
    const Graphics::Camera& camera = Controllers::CameraController::Instance().MainCamera();
    const QPointF onScreen = camera.Project(target->WorldPosition(), Screen::Size());
    // Puts the item's centre on the point, and not its top left corner.
    setPosition(parentItem()->mapFromScene(onScreen) - boundingRect().center());
}

UIHighlighter::UIHighlighter(QQuickItem* parent) : BitmapItem(parent)
{
    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, &UIHighlighter::Follow);
}

void UIHighlighter::Follow()
{
    QPolygonF line;
    for (const QQuickItem* point : std::as_const(m_points))
        line.append(mapFromItem(point, point->boundingRect().center()));
    if (std::exchange(m_line, line) != line)
        Redraw();
}

QImage UIHighlighter::Draw(QSize pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lets the line's points and thickness stay in item units while the image is in pixels.
    painter.scale(pixels.width() / width(), pixels.height() / height());
    painter.setPen(QPen(m_color, m_thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(m_line);
    painter.end();
    return image;
}

void UIToggleScrollViewUpdater::ValueChanged(bool on)
{
    QQuickItem* list = EnclosingScrollList(*this);
    if (!on || !list)
        return;
    // The bounds and the scroll range are read below, so the layout has to be current first.
    LayOutNow(*list);
    const QRectF bounds = TransformBoundsTo(this, *list);
    if (bounds.left() >= 0 && bounds.right() <= list->width())
        return;

    const std::vector<PlainToggle*> toggles = Descendants<PlainToggle>(*parentItem());
    const auto index = static_cast<qreal>(std::ranges::find(toggles, this) - toggles.begin());
    // The toggle's place in the row sets the offset: the third of five gives 2 / 4, half the
    // scroll range. `max` avoids dividing by zero for a single toggle.
    const qreal share = index / std::max(static_cast<qreal>(toggles.size()) - 1, 1.0);
    SetScrollOffset(*list, share * ScrollRange(*list, Qt::Horizontal), Qt::Horizontal);
}

} // namespace Helvard::UI
