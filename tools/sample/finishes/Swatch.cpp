/*
 * Renders thumbnails in two steps. `CutSwatch` crops and scales a painted surface, and
 * `LightSwatch` shades the result with the look of one finish, so finishes that share a surface
 * can share its cut. For each pixel, the tinted colour and the normal go through `Shade`, which
 * blends a coated and a metallic response to the lamps and lets a sky show through where the
 * finish is not opaque.
 */
#include "sample/finishes/Swatch.h"

#include "data/reference/DataUtility.h"
#include "sample/finishes/patterns/Patterns.h"

#include <cmath>

namespace Helvard::Sample {

using namespace Noise;

namespace {

constexpr int SwatchPixels = 256;

QImage Cut(const QImage& tile, const SurfaceRecipe& recipe)
{
    if (tile.isNull())
        return {};
    const auto extent = [&recipe](int axis) {
        // The swatch's length in pixels, at most the whole tile: 0.3 m out of 0.6 m at 512 pixels
        // is 256.
        return qRound(static_cast<float>(recipe.pixels) * std::min(recipe.swatch / recipe.size.at(axis), 1.0F));
    };
    QRect square(0, 0, extent(0), extent(1));
    square.moveCenter(tile.rect().center());
    // A tile that is not square in metres gives an oblong cut in pixels. Ignoring the aspect ratio
    // brings both axes back to one scale, unless the cap above shortened one of them.
    return tile.copy(square).scaled(SwatchPixels, SwatchPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// How much of the studio's two strip lamps a point mirrors, 0 to 1. Their edges blur with the roughness, and brushing
/// turns them from a slant to across the grain.
float Highlight(QVector2D point, QVector3D normal, const FinishLook& look)
{
    const QVector2D seen = point - QVector2D(0.5F, 0.5F) + 1.3F * normal.toVector2D();
    const float slant = 0.7F - 0.45F * look.anisotropy;
    const float position = slant * seen.x() - (1.25F - slant) * seen.y();
    // The constant keeps the blur above 0 for a mirror finish, since `Ramp` divides by the
    // distance between its two ends.
    const float blur = 0.004F + 0.9F * look.roughness;
    const auto lamp = [&](float centre, float halfWidth) {
        return Ramp(halfWidth + blur, halfWidth - blur, std::abs(position - centre));
    };
    return std::min(1.0F, lamp(-0.17F, 0.13F) + 0.55F * lamp(0.06F, 0.03F) * Ramp(0.3F, 0, look.roughness));
}

QVector3D Shade(QVector3D color, QVector2D point, QVector3D normal, const FinishLook& look)
{
    const float highlight = Highlight(point, normal, look);
    const float towardLamp = 0.5F * (normal.y() - normal.x());

    const QVector3D metal =
        color * (0.7F + 0.14F * point.y() + 0.28F * highlight + 0.35F * towardLamp) + Grey(0.06F * highlight);
    const QVector3D lit = color * (0.98F + 0.04F * (point.y() - point.x()) + towardLamp);
    // The white glint fades as roughness grows and is gone from 0.3 on.
    const QVector3D coated = Mix(lit, Grey(1), 0.17F * highlight * Ramp(0.3F, 0, look.roughness));
    const QVector3D shaded = Mix(coated, metal, look.metalness);

    const QVector3D sky = Mix({0.9F, 0.94F, 0.95F}, {0.62F, 0.78F, 0.87F}, point.y() - 0.4F * highlight);
    return Mix(sky, shaded, look.opacity);
}

} // namespace

Surface CutSwatch(const Surface& surface, const SurfaceRecipe& recipe)
{
    // The roughness image stays null, as `LightSwatch` does not read it.
    return {Cut(surface.albedo, recipe), Cut(surface.normal, recipe)};
}

QImage LightSwatch(const Surface& swatch, const FinishLook& look)
{
    const QVector3D tint = ToVector(Data::DataUtility::ParseColor(look.color).rgb());
    QImage image(SwatchPixels, SwatchPixels, QImage::Format_RGB32);
    for (int y = 0; y < SwatchPixels; ++y) {
        for (int x = 0; x < SwatchPixels; ++x) {
            const QVector3D color = swatch.albedo.isNull() ? tint : tint * ToVector(swatch.albedo.pixel(x, y));
            // Undoes the encoding of `NormalMap`, which stores -1 to 1 as 0 to 1.
            const QVector3D normal =
                swatch.normal.isNull() ? QVector3D(0, 0, 1) : 2 * ToVector(swatch.normal.pixel(x, y)) - Grey(1);
            const QVector2D point = QVector2D(QPoint(x, SwatchPixels - y)) / SwatchPixels;
            image.setPixel(x, y, ToRgb(Shade(color, point, normal, look)));
        }
    }
    return image;
}

} // namespace Helvard::Sample
