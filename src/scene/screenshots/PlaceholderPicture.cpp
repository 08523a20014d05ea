/*
 * Draws a car interior in simple perspective, once, and hands out the same image from then on.
 */
#include "scene/screenshots/PlaceholderPicture.h"

#include <QPainter>

namespace Helvard {

namespace {

QImage DrawEmptyCar()
{
    constexpr QRectF Front(136, 64, 240, 384);
    constexpr QRectF Back(180, 116, 152, 276);
    QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xA9A59E), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const auto face = [&](QRgb color, const QPolygonF& corners) {
        painter.setBrush(QColor(color));
        painter.drawPolygon(corners);
    };
    // Painted first and then covered by ceiling, floor and back, so that only the two side walls
    // of it remain visible.
    face(0xDDDAD4, Front);
    face(0xF4F2EE, {{Front.topLeft(), Front.topRight(), Back.topRight(), Back.topLeft()}});
    face(0xC9C5BE, {{Front.bottomLeft(), Front.bottomRight(), Back.bottomRight(), Back.bottomLeft()}});
    face(0xE8E5E0, Back);
    // A rail across the back wall, from x 198 to 314.
    painter.drawLine(QLineF(Back.left() + 18, 280, Back.right() - 18, 280));
    return image;
}

} // namespace

const QImage& PlaceholderPicture()
{
    // Drawn on the first call; the reference stays good until the program ends.
    static const QImage Picture = DrawEmptyCar();
    return Picture;
}

} // namespace Helvard
