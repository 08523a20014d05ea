/*
 * Paints the textures for the car's buttons, displays, screens and rail shadow with `QPainter`,
 * without any picture files. `Paint` gives each painting function a black canvas of its own size
 * and returns the images by name. Small helpers for text, arrows and the skyline are shared by
 * several pictures. `ButtonLabelArea` describes the grid of the button sheet, and `Buttons` draws
 * by it, so the two cannot drift apart.
 */
#include "sample/artwork/Artwork.h"

#include "platform/core/Failure.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Helvard::Sample::Artwork {
namespace {

constexpr int LabelColumns = 4;
constexpr QRgb Teal = 0x6FE0D2;
constexpr QRgb Amber = 0xFFB44A;

QImage Canvas(QSize size, void (*paint)(QPainter&, const QRectF&))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes are filled without an outline unless a painting function sets a pen itself, as
    // `Segments` does.
    painter.setPen(Qt::NoPen);
    paint(painter, image.rect());
    return image;
}

/// As an outline, which no hinting or sub-pixel setting of the desktop changes.
void Write(QPainter& painter, const QString& text, QPointF centre, int size, const QColor& colour = Qt::white)
{
    // Where this font is not available, Qt silently takes another one and the artwork changes.
    QFont font(u"Inter"_s);
    font.setPixelSize(size);
    font.setWeight(QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText({}, font, text);
    // Centred by the outline's own bounds, not by the baseline, so a digit sits exactly in the
    // middle of its button.
    painter.fillPath(path.translated(centre - path.boundingRect().center()), colour);
}

/// Points up, or as many degrees clockwise from it as `turn` says.
void Arrow(QPainter& painter, QPointF centre, qreal size, qreal turn, const QColor& colour = Qt::white)
{
    // A point is scaled first, then turned, then moved. With size 19 and a turn of 90, the tip at
    // (0, -0.4) becomes (0, -7.6) and then (7.6, 0): the arrow points right.
    const QTransform place = QTransform::fromTranslate(centre.x(), centre.y()).rotate(turn).scale(size, size);
    painter.setBrush(colour);
    painter.drawPolygon(place.map(QPolygonF({{0, -0.4}, {0.5, 0.4}, {-0.5, 0.4}})));
}

void Bell(QPainter& painter, QPointF centre)
{
    QPainterPath bell({-17, 11});
    bell.cubicTo({-8, 2}, {-14, -17}, {0, -17});
    bell.cubicTo({14, -17}, {8, 2}, {17, 11});
    // The clapper begins at y = 12, just under the body's base at 11. An overlap would be left
    // unfilled by the path's odd-even rule.
    bell.addEllipse({0, 16}, 4, 4);
    painter.fillPath(bell.translated(centre), QColor(Amber));
}

void Buttons(QPainter& painter, const QRectF& area)
{
    const auto centre = [&](int label) {
        const QPointF place = ButtonLabelArea(label).center();
        // Label areas count y from the bottom, the painter from the top. Label 0 has its centre at
        // (0.125, 0.125), which is pixel (32, 224) on the sheet of 256.
        return QPointF(place.x() * area.width(), (1 - place.y()) * area.height());
    };
    for (int floor = 0; floor < FloorLabels; ++floor) {
        Write(painter, QString::number(floor), centre(floor), 44, floor == 4 ? QColor(Teal) : QColor(Qt::white));
    }
    // The first pair of arrows points outwards and the second inwards, with the bell's label
    // between them. The grid must therefore have room for `FloorLabels` + 3 labels.
    for (const qreal side : {-1, 1}) {
        Arrow(painter, centre(FloorLabels) + QPointF(11 * side, 0), 19, 90 * side);
        Arrow(painter, centre(FloorLabels + 2) + QPointF(10 * side, 0), 19, -90 * side);
    }
    Bell(painter, centre(FloorLabels + 1));
}

void DotMatrix(QPainter& painter, const QRectF& area)
{
    static constexpr std::array Rows{"..#....###.", ".###..#...#", "#.#.#.....#", "..#.....##.",
                                     "..#.......#", "..#...#...#", "..#....###."};
    constexpr qreal Pitch = 17;
    // The pattern has 11 columns and 7 rows, so its middle dot is column 5, row 3. A pattern of
    // another size needs another offset here.
    QPointF rowStart = area.center() - QPointF(5, 3) * Pitch;
    for (const std::string_view row : Rows) {
        QPointF dot = rowStart;
        for (const char mark : row) {
            painter.setBrush(mark == '#' ? QColor(Qt::white) : QColor(0x181818));
            painter.drawEllipse(dot, 6.5, 6.5);
            dot.rx() += Pitch;
        }
        rowStart.ry() += Pitch;
    }
}

void Segments(QPainter& painter, const QRectF& area)
{
    // Drawn before the painter is moved, since the digit's lines below count from its own centre.
    Arrow(painter, area.center() - QPointF(55, 0), 56, 0, Amber);
    painter.translate(area.center() + QPointF(45, 0));
    painter.setPen(QPen(QColor(Amber), 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(
        QList<QLineF>{{-19, -56, 19, -56}, {-19, 0, 19, 0}, {-19, 56, 19, 56}, {30, -45, 30, -11}, {30, 11, 30, 45}});
}

void Skyline(QPainter& painter, const QRectF& area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setStops({{0, QColor(0x6FA8D6)}, {0.42, QColor(0xCFE2EE)}, {0.62, QColor(0xFBEBD5)}});
    painter.fillRect(area, sky);

    // The engine's raw numbers are the same everywhere; the distributions' are not.
    std::minstd_rand random(7); // A fixed seed: every build draws the same artwork.
    // Gives `low` up to just below `high` in 1000 steps. Each statement below draws a single
    // number, so the sequence does not hang on the order in which a compiler evaluates arguments.
    const auto between = [&](qreal low, qreal high) { return low + (high - low) * qreal(random() % 1000) / 1000; };
    qreal horizon = 0.56;
    qreal scale = 0.035;
    // Painted from the farthest row to the nearest, each covering the one before. After the first
    // row the horizon drops from 0.56 to 0.63 of the height and the scale grows from 0.035 to
    // about 0.047.
    for (const QRgb haze : {0xCBD3DBU, 0xADBCCBU, 0x8A9FB4U, 0x62798FU}) {
        for (qreal left = 0; left < area.width();) {
            // Sizes follow the height of the canvas, so a wide, low one shows more and smaller
            // houses. The factor is at least 0.5, so `left` always moves on and the loop ends.
            const qreal width = area.height() * scale * between(0.5, 1.1);
            const qreal top = area.height() * (horizon - scale * between(-0.6, 1.9));
            const QColor wall = QColor(haze).darker(int(between(97, 108)));
            // As tall as the whole canvas: the wall runs off the lower edge and leaves no gap
            // under the house.
            painter.fillRect(QRectF(left, top, width, area.height()), wall);
            const qreal storey = area.height() * scale / 7;
            for (qreal y = top + storey; y < area.height(); y += storey) {
                painter.fillRect(QRectF(left + width * 0.1, y, width * 0.8, storey * 0.35), wall.lighter(110));
            }
            left += width;
        }
        horizon += scale * 2;
        scale *= 1.35;
    }
}

void FloorNumber(QPainter& painter, QPointF centre, int size)
{
    Arrow(painter, centre - QPointF(size * 0.42, 0), size * 0.42, 0, Teal);
    Write(painter, u"3"_s, centre + QPointF(size * 0.3, 0), size);
}

void ColourDisplay(QPainter& painter, const QRectF& area)
{
    QLinearGradient ground(area.topLeft(), area.bottomRight());
    ground.setStops({{0, QColor(0x0F5F5C)}, {1, QColor(0x0A1C2B)}});
    painter.fillRect(area.adjusted(12, 12, -12, -12), ground);
    FloorNumber(painter, area.center() - QPointF(0, 35), 150);
    Write(painter, u"09:24"_s, area.center() + QPointF(0, 105), 34);
}

void MediaScreen(QPainter& painter, const QRectF& area)
{
    Skyline(painter, area);
    // The bar covers the lowest 64 pixels of the skyline, and the texts are centred 32 above the
    // edge, in its middle.
    painter.fillRect(QRectF(0, area.height() - 64, area.width(), 64), QColor(0x0A1C2B));
    Write(painter, u"09:24"_s, {70, area.height() - 32}, 32);
    Write(painter, u"18 °C"_s, {area.width() - 70, area.height() - 32}, 32);
}

void LintelScreen(QPainter& painter, const QRectF& area)
{
    Skyline(painter, area);
    painter.fillRect(QRectF(area.center().x() - 80, 0, 160, area.height()), QColor(0x0A1C2B));
    FloorNumber(painter, area.center(), 90);
}

void Emergency(QPainter& painter, const QRectF& area)
{
    // The top inset of 40 leaves black space for the round spot. The panel's middle is then (40 -
    // 12) / 2 = 14 below the canvas's, hence the text's offset.
    painter.fillRect(area.adjusted(12, 40, -12, -12), QColor(0x12386B));
    painter.setBrush(QColor(0x3A4654));
    painter.drawEllipse(QPointF(area.center().x(), 21), 9, 9);
    Write(painter, u"SOS 24/7"_s, area.center() + QPointF(0, 14), 44);
}

/// White where the shadow is deepest, a little below the rail; it fades out at both ends.
QImage RailShadow()
{
    constexpr int Edge = 64;
    QImage image(Edge, Edge, QImage::Format_RGB32);
    for (int y = 0; y < Edge; ++y) {
        for (int x = 0; x < Edge; ++x) {
            // The exponent moves the peak up from the middle: the power reaches 0.5 at 0.42 of the
            // height, near row 26 of 64. Cubing it below narrows the band and softens its edges.
            const double across = std::sin(std::numbers::pi * std::pow(y / (Edge - 1.0), 0.8));
            // Rises from 0 in the outermost column to 1 in the sixth, and likewise from the right;
            // column 1 has 0.2.
            const double along = std::min(std::min(x, Edge - 1 - x) / 5.0, 1.0);
            const int level = qRound(255 * across * across * across * along);
            image.setPixel(x, y, qRgb(level, level, level));
        }
    }
    return image;
}

} // namespace

QRectF ButtonLabelArea(int label)
{
    constexpr qreal Cell = 1.0 / LabelColumns;
    // Label 5 is in row 1, column 1, so its area starts at (0.25, 0.25). Rows count from the
    // bottom of the picture.
    const auto [row, column] = std::div(label, LabelColumns);
    return {column * Cell, row * Cell, Cell, Cell};
}

std::map<QString, QImage> Paint()
{
    // The painting functions use many fixed pixel offsets, so a new canvas size means checking the
    // layout too. The names are the keys from which the caller makes the file paths.
    return {{u"buttons"_s, Canvas({256, 256}, Buttons)},
            {u"dot-matrix"_s, Canvas({260, 180}, DotMatrix)},
            {u"segments"_s, Canvas({260, 180}, Segments)},
            {u"colour-display"_s, Canvas({270, 360}, ColourDisplay)},
            {u"media-screen"_s, Canvas({400, 300}, MediaScreen)},
            {u"lintel-screen"_s, Canvas({640, 120}, LintelScreen)},
            {u"emergency"_s, Canvas({260, 180}, Emergency)},
            {u"skyline"_s, Canvas({640, 1024}, Skyline)},
            {u"rail-shadow"_s, RailShadow()}};
}

} // namespace Helvard::Sample::Artwork
