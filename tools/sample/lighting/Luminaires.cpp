/*
 * Turns a ceiling's specification into the places of its lamps and into the conditions under which
 * each lamp finish is shown. A ceiling with a cove gets four strips along the walls; the others
 * get a grid of rows and columns. Specifications are in centimetres and are converted here, so
 * callers get metres.
 */
#include "sample/lighting/Luminaires.h"

#include <algorithm>
#include <cmath>

namespace Helvard::Sample {
namespace {

std::vector<Luminaire> Cove(const Car& car, float gap)
{
    std::vector<Luminaire> strips;
    for (const float sign : {-1.f, 1.f}) {
        strips.push_back({{sign * (car.width - gap) / 2, 0}, {gap, car.depth}});
        // The end strips stop short by the gap on either side, because the side strips already
        // fill the corners.
        strips.push_back({{0, sign * (car.depth - gap) / 2}, {car.width - 2 * gap, gap}});
    }
    return strips;
}

std::vector<Luminaire> Grid(const Car& car, const LuminaireGrid& grid)
{
    const QVector2D size(Span(grid.width, car.width), Span(grid.depth, car.depth));
    // A pitch asks for at least two rows: a depth of 1.4 m at 60 cm gives 2.33, so two rows, 0.35
    // m before and behind the centre.
    const int rows = grid.rowPitch > 0 ? std::max(2, int(std::lround(car.depth / (grid.rowPitch * Centimetre)))) : 1;
    // A single column gets `across` = -0.5 below, and only a spread of 0 keeps it in the middle.
    const float spread = grid.columns > 1 ? car.width - 2 * grid.inset * Centimetre : 0;
    std::vector<Luminaire> luminaires;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const float across = float(column) / float(std::max(1, grid.columns - 1)) - 0.5f;
            const float along = (float(row) + 0.5f) / float(rows) - 0.5f;
            luminaires.push_back({{across * spread, along * car.depth}, size});
        }
    }
    return luminaires;
}

} // namespace

std::vector<Luminaire> Luminaires(const Car& car, const CeilingSpec& ceiling)
{
    return ceiling.cove > 0 ? Cove(car, ceiling.cove * Centimetre) : Grid(car, ceiling.grid);
}

std::vector<LampChoice> LampChoices(const CeilingSpec& ceiling)
{
    const QStringList& finishes = ceiling.lamps.isEmpty() ? ceiling.lights : ceiling.lamps;
    // A ceiling that the rules put in has no light part, so the first lamp stands for "none of the others".
    std::vector<LampChoice> choices{{finishes.first(), {ceiling.id}}};
    // Finishes P, Q and R give the first choice the joins id, !id.Q and !id.R, and give Q just
    // id.Q, so no two choices hold together.
    for (const QString& finish : finishes.mid(1)) {
        const QString chosen = ceiling.id + u'.' + finish;
        choices.front().joins << u'!' + chosen;
        choices.push_back({finish, {chosen}});
    }
    return choices;
}

} // namespace Helvard::Sample
