#include "sample/finishes/patterns/Patterns.h"

#include <algorithm>
#include <cmath>

namespace Helvard::Sample::Patterns {

using namespace Noise;

namespace {

/// One strip of the tile, cut from a log of its own.
struct Board {
    Board(const PatternSettings& settings, QVector2D point)
    {
        const float position = Fraction(point.x()) * static_cast<float>(settings.count);
        across = Fraction(position);
        width = 1 / static_cast<float>(settings.count);
        seed = Derive(settings.seed, static_cast<int>(position));
        arches = 11 + static_cast<int>(11 * Random(seed, 15));
    }

    /// 0 to 1 from edge to edge.
    float across;
    /// In tiles.
    float width;
    Seed seed;
    /// The arches that the board shows over the length of the tile, if it is crown cut. A whole number, so that the
    /// grain tiles; each log tapers at its own rate.
    int arches;
};

/// The age, in growth rings, of the wood at a point. The saw passes the pith at a distance and at a slant to the
/// taper of the log, which opens the rings into arches.
float RingAge(const Board& board, QVector2D point, bool crownCut)
{
    const float pith = crownCut ? 0.35F + 0.3F * Random(board.seed, 1) : (Random(board.seed, 1) < 0.5F ? -1.2F : 2.2F);
    const float sway = 0.016F * Fractal(point, {2, 2}, 2, Derive(board.seed, 2));
    const float sideways = (board.across - pith) * board.width + sway;
    const float depth = 0.08F + 0.07F * Random(board.seed, 3);
    const float radius = std::sqrt(sideways * sideways + depth * depth);

    const float ringsPerTile = crownCut ? 280 : 130;
    const float taper =
        crownCut ? static_cast<float>(board.arches) * point.y() + 1.6F * Smooth({0.3F, point.y()}, {1, 3}, board.seed)
                 : 0;
    const float ripple = 0.55F * Fractal(point, {14, 7}, 2, Derive(board.seed, 4)) +
                         0.14F * Smooth(point, {260, 50}, Derive(board.seed, 5));
    return radius * ringsPerTile + taper + ripple;
}

/// 0 in the light wood of a ring, rising to 1 where its dark wood ends. Good years and bad make the rings uneven.
float RingShade(float age, const Board& board)
{
    const Seed seed = board.seed;
    const QVector2D year(age / static_cast<float>(board.arches), 0.4F);
    const float season = Fraction(age + 0.6F * Smooth(year, {7, 1}, Derive(seed, 6)));
    const float strength = 0.7F + 0.45F * Smooth(year, {13, 1}, Derive(seed, 7));
    return strength * Ramp(0.1F, 0.8F, season) * Ramp(1, 0.8F, season);
}

Texel Grain(const PatternSettings& settings, const Board& board, QVector2D point, float toneRange)
{
    point += QVector2D(0, Random(board.seed, 8));
    const bool crownCut = Random(board.seed, 9) < settings.amount;
    const float age = RingAge(board, point, crownCut);
    const float ring = RingShade(age, board);
    // Runs of darker years are what shows of the figure from a few steps away.
    const float figure = Smooth({age / static_cast<float>(board.arches), point.y()}, {4, 2}, Derive(board.seed, 14));

    const QVector2D fibre = point + QVector2D(0.003F * Smooth(point, {6, 4}, Derive(board.seed, 10)), 0);
    const float streaks = Fractal(fibre, {30, 2}, 4, Derive(board.seed, 11), 0.8F);
    const float pores = Ramp(0.15F, 0.8F, Smooth(fibre, {470, 110}, Derive(board.seed, 12))) * (0.25F + 0.75F * ring);
    const float tone = toneRange * (Random(board.seed, 13) - 0.5F) + 0.16F * Smooth(point, {7, 2}, board.seed);

    const float darkness = 0.24F + 0.44F * ring + 0.2F * figure + 0.22F * streaks + tone;
    const QVector3D wood = Mix(settings.colors.at(0), settings.colors.at(1), darkness);
    return {Mix(wood, settings.colors.at(2), 0.55F * pores), -0.06F * pores - 0.02F * ring};
}

} // namespace

Texel Veneer(const PatternSettings& settings, QVector2D point)
{
    // Every board has noise of its own, so the noise may repeat across the tile as long as it does so whole.
    const int layouts = std::max(1, static_cast<int>(std::lround(settings.size.x() / 1.1F)));
    Board board(settings, point);
    board.width *= static_cast<float>(layouts);
    return Grain(settings, board, {point.x() * static_cast<float>(layouts), point.y()}, 0.2F);
}

Texel Planks(const PatternSettings& settings, QVector2D point)
{
    Board board(settings, point);
    const float along = point.y() + Random(board.seed, 20);
    const float joint = std::min(OffLine(board.across) * board.width, OffLine(along) * 1.5F);
    const float face = Ramp(0.0002F, 0.0018F, joint);

    // Measured from the plank's own end, the grain breaks at the joint.
    Texel texel = Grain(settings, board, {point.x(), 0.6F * Fraction(along)}, 0.45F);
    texel.color *= 0.55F + 0.45F * face;
    texel.height += 0.4F * face;
    return texel;
}

Texel Slats(const PatternSettings& settings, QVector2D point)
{
    const Board board(settings, point);
    const float edge = OffLine(board.across);
    Texel texel = Grain(settings, board, point, 0.35F);
    texel.color *= (0.16F + 0.84F * Ramp(0.1F, 0.15F, edge)) * (0.85F + 0.15F * Ramp(0.12F, 0.25F, edge));
    texel.height += 2.5F * Ramp(0.08F, 0.22F, edge);
    return texel;
}

} // namespace Helvard::Sample::Patterns
