/*
 * Paints the images of a tile by calling one pattern function for each pixel. The recipe is
 * checked against a table of patterns before any image is made. Each texel's colour then goes to
 * the albedo, its roughness to an optional image, and its height to a list; the normal map is
 * derived from that list after the last row, because a normal needs the heights on all four sides.
 */
#include "sample/finishes/Surface.h"

#include "platform/core/Failure.h"
#include "sample/finishes/patterns/Patterns.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <vector>

namespace Helvard::Sample {

namespace {

struct NamedPattern {
    QStringView name;
    Pattern paint;
    // A lower bound: a recipe may list more colours, and all of them are passed on.
    qsizetype colorsNeeded;
};

constexpr auto NamedPatterns = std::to_array<NamedPattern>({
    {u"veneer", Patterns::Veneer, 3},
    {u"planks", Patterns::Planks, 3},
    {u"slats", Patterns::Slats, 3},
    {u"marble", Patterns::Marble, 3},
    {u"chequered-marble", Patterns::ChequeredMarble, 6},
    {u"travertine", Patterns::Travertine, 3},
    {u"slate", Patterns::Slate, 2},
    {u"granite", Patterns::Granite, 1},
    {u"terrazzo", Patterns::Terrazzo, 2},
    {u"concrete", Patterns::Concrete, 2},
    {u"brushed", Patterns::Brushed, 0},
    {u"stipple", Patterns::Stipple, 0},
    {u"weave", Patterns::Weave, 0},
    {u"chequer", Patterns::Chequer, 0},
    {u"diamonds", Patterns::Diamonds, 0},
    {u"flutes", Patterns::Flutes, 0},
    {u"studs", Patterns::Studs, 0},
    {u"mist", Patterns::Mist, 2},
    {u"fans", Patterns::Fans, 2},
    {u"onyx", Patterns::Onyx, 3},
    {u"lattice", Patterns::Lattice, 2},
    {u"rings", Patterns::Rings, 2},
});

Pattern PatternOf(const SurfaceRecipe& recipe)
{
    const auto* const found = std::ranges::find(NamedPatterns, QStringView(recipe.pattern), &NamedPattern::name);
    if (found == NamedPatterns.end())
        throw Failure(u"Surface %1 has the unknown pattern %2"_s.arg(recipe.id, recipe.pattern));
    if (recipe.colors.size() < found->colorsNeeded)
        throw Failure(u"Surface %1 needs %2 colours"_s.arg(recipe.id).arg(found->colorsNeeded));
    return found->paint;
}

PatternSettings SettingsOf(const SurfaceRecipe& recipe)
{
    // Filled by position, so the values must follow the member order of `PatternSettings`.
    PatternSettings settings{
        static_cast<Noise::Seed>(recipe.seed), {}, recipe.count, recipe.amount, {recipe.size.at(0), recipe.size.at(1)}};
    for (const QString& color : recipe.colors)
        settings.colors.push_back(ToVector(QColor(color).rgb()));
    return settings;
}

/// From heights in millimetres, row by row from the top.
QImage NormalMap(const std::vector<float>& heights, const SurfaceRecipe& recipe)
{
    const int pixels = recipe.pixels;
    // Wraps at the edges, so that the slopes in the last column take in the first and the normals
    // stay seamless.
    const auto height = [&](int x, int y) { return heights[(y + pixels) % pixels * pixels + (x + pixels) % pixels]; };
    // The span of two pixels in millimetres, the unit of the heights: 0.512 m over 512 pixels
    // gives 2.
    const QVector2D twoPixels = QVector2D(recipe.size.at(0), recipe.size.at(1)) * 2000 / static_cast<float>(pixels);

    QImage image(pixels, pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // The normal leans away from a rise: 1 mm up over 2 mm to the right gives x = -0.5.
            // For y the order of the neighbours is reversed, since rows count downwards while
            // green points up.
            const QVector3D normal((height(x - 1, y) - height(x + 1, y)) / twoPixels.x(),
                                   (height(x, y + 1) - height(x, y - 1)) / twoPixels.y(), 1);
            image.setPixel(x, y, ToRgb((normal.normalized() + Grey(1)) / 2));
        }
    }
    return image;
}

} // namespace

Surface PaintSurface(const SurfaceRecipe& recipe)
{
    const Pattern pattern = PatternOf(recipe);
    const PatternSettings settings = SettingsOf(recipe);
    const auto centre = [&recipe](int pixel) {
        return (static_cast<float>(pixel) + 0.5F) / static_cast<float>(recipe.pixels);
    };

    QImage albedo(recipe.pixels, recipe.pixels, QImage::Format_RGB32);
    QImage roughness = recipe.sheen ? QImage(albedo.size(), QImage::Format_RGB32) : QImage();
    std::vector<float> heights;
    for (int y = 0; y < recipe.pixels; ++y) {
        for (int x = 0; x < recipe.pixels; ++x) {
            // Samples at pixel centres, and flips y because image rows run down while a pattern's
            // y runs up.
            const Texel texel = pattern(settings, {centre(x), 1 - centre(y)});
            albedo.setPixel(x, y, ToRgb(texel.color));
            // `NormalMap` indexes the heights row by row, so the loop over y must stay the outer
            // one.
            heights.push_back(texel.height);
            if (recipe.sheen)
                roughness.setPixel(x, y, ToRgb(Grey(texel.roughness)));
        }
    }
    return {albedo, recipe.relief ? NormalMap(heights, recipe) : QImage(), roughness};
}

QVector3D ToVector(QRgb color)
{
    const auto share = [](int level) { return static_cast<float>(level) / 255; };
    return {share(qRed(color)), share(qGreen(color)), share(qBlue(color))};
}

QRgb ToRgb(QVector3D color)
{
    // The clamp is needed because `qRgb` keeps only the low eight bits of a level: 256 would turn
    // into 0.
    const auto level = [](float share) { return qRound(std::clamp(share, 0.0F, 1.0F) * 255); };
    return qRgb(level(color.x()), level(color.y()), level(color.z()));
}

} // namespace Helvard::Sample
