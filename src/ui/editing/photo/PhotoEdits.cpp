/*
 * Turns, crops, scales and recolours pictures, leaving the ones passed in unchanged. Crop turns
 * the photo first and then lets PixelRect convert fractions of the turned picture to pixels. The
 * functions share no state.
 */
#include "ui/editing/photo/PhotoEdits.h"

#include "platform/core/Failure.h"
#include "platform/core/Log.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Helvard::UI::PhotoEdits {

Rotation RotationOfAngle(int degrees)
{
    switch (std::abs(degrees)) {
    case 90: return Rotation::Right;
    case 180: return Rotation::HalfCircle;
    case 270: return Rotation::Left;
    default: return Rotation::None;
    }
}

QImage RotateTexture(const QImage& picture, Rotation rotation)
{
    return picture.transformed(QTransform().rotate(90 * static_cast<int>(rotation)));
}

QRect PixelRect(QSize picture, const QRectF& relativeRect)
{
    const auto span = [](int size, double start, double length) {
        // A size of 100 with start 0.25 and length 0.5 gives 25 and 50. A start of 1.0 is pulled
        // back to pixel 99, which leaves room for a count of 1.
        const int first = std::clamp(static_cast<int>(std::floor(size * qBound(0.0, start, 1.0))), 0, size - 1);
        const int count = static_cast<int>(std::ceil(size * qBound(0.0, length, 1.0)));
        return std::pair{first, std::clamp(count, 1, size - first)};
    };
    // Has to precede the calls of span: a size of 0 would put the upper bound of its clamp below
    // the lower one, which std::clamp does not allow.
    if (picture.isEmpty())
        throw Failure(u"There is no picture to crop"_s);
    const auto [x, width] = span(picture.width(), relativeRect.x(), relativeRect.width());
    const auto [y, height] = span(picture.height(), relativeRect.y(), relativeRect.height());
    return {x, y, width, height};
}

QImage Crop(const QImage& photo, Rotation rotation, const QRectF& relativeRect)
{
    const auto describe = [](const QRectF& rect) {
        return u"%1 | %2 | %3 | %4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    Log::Info(u"Relative crop rect: "_s + describe(relativeRect));
    const QImage turned = RotateTexture(photo, rotation);
    // A quarter turn swaps the sides, so the turned size counts: 4000 by 3000 becomes 3000 by
    // 4000, and a width of 0.5 means 1500 pixels.
    const QRect pixels = PixelRect(turned.size(), relativeRect);
    Log::Info(u"Pixel crop rect: "_s + describe(pixels));
    return turned.copy(pixels);
}

QImage FitForTexture(const QImage& picture)
{
    constexpr QSize Largest(LongestTextureSide, LongestTextureSide);
    if (picture.size().boundedTo(Largest) == picture.size())
        return picture;
    // 4096 by 3000 becomes 2048 by 1500. A strip of 10000 by 1 would get a height of 0, so that is
    // raised to 1.
    return picture.scaled(picture.size().scaled(Largest, Qt::KeepAspectRatio).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

QImage Adjust(const QImage& picture, float brightness, float contrast)
{
    std::array<int, 256> levels{};
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const float lit = static_cast<float>(level) / 255 * brightness;
        // Contrast pulls towards the middle: at brightness 1 and contrast 0.5, level 255 becomes
        // 191 and level 0 becomes 64.
        levels[level] = qRound(255 * std::clamp((lit - 0.5F) * std::clamp(contrast, 0.0F, 1.0F) + 0.5F, 0.0F, 1.0F));
    }
    const auto adjusted = [&](int level) { return levels[static_cast<std::size_t>(level)]; };

    // The cast to QRgb below needs this layout of four bytes per pixel.
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        const std::span row(reinterpret_cast<QRgb*>(result.scanLine(y)), static_cast<std::size_t>(result.width()));
        for (QRgb& pixel : row)
            pixel = qRgb(adjusted(qRed(pixel)), adjusted(qGreen(pixel)), adjusted(qBlue(pixel)));
    }
    return result;
}

} // namespace Helvard::UI::PhotoEdits
