/*
 * Builds the ceilings for one car, each as a panel, its lamps and, without a cove, the bezels
 * around them. Parts are modelled flat, facing +z, and Hung turns them to face down. Lamp places
 * come from Luminaires, which the light map also uses, so the visible lamps and the baked light
 * agree.
 */
#include "sample/geometry/Solids.h"
#include "sample/lighting/LightMap.h"
#include "sample/lighting/Luminaires.h"
#include "sample/models/Models.h"

namespace Helvard::Sample {
namespace {

/// Hangs geometry that faces +z, centred on the origin, under the roof, `drop` metres down.
Geometry Hung(const Geometry& geometry, const Car& car, float drop)
{
    // The turn takes +z to -y and +y to +z. The back of a plate ends up `drop` below the roof and
    // its thickness hangs further down.
    return geometry.Turned(90, AxisX).Moved({0, car.height - drop, -car.depth / 2});
}

Geometry Panel(const Car& car, float gap)
{
    const QVector2D size(car.width - 2 * gap, car.depth - 2 * gap);
    return Hung(Solids::Plate(size, Car::CeilingDrop, 0.006f, 0.003f), car, 0);
}

/// Every luminaire as a plate that is `grown` wider all round.
Geometry Plates(const Car& car, const CeilingSpec& ceiling, float grown, float thickness)
{
    Geometry plates;
    for (const Luminaire& luminaire : Luminaires(car, ceiling)) {
        const QVector2D size = luminaire.size + 2 * QVector2D(grown, grown);
        // A round luminaire takes its diameter from x, so its size has to be square to give a
        // circle.
        const float radius = ceiling.grid.round ? size.x() / 2 : 0.004f;
        plates += Solids::Plate(size, thickness, radius, 0.002f).Moved(QVector3D(luminaire.centre));
    }
    return plates;
}

void AddCeiling(ModelSource& model, const Car& car, const CeilingSpec& ceiling)
{
    constexpr float ShadowGap = 0.008f;
    const bool cove = ceiling.cove > 0;
    // A cove narrows the panel by the width of its light strips, which Luminaires places in that
    // same gap.
    const Geometry panel = Panel(car, cove ? ceiling.cove * Centimetre : ShadowGap);
    model.pieces.push_back({.name = ceiling.id,
                            .geometry = LightMap::Charted(panel, LightMap::Surface::Ceiling, car),
                            .records = {MeshRecord(ceiling.id)},
                            .lit = true});

    // Cove lamps hang with their face 36 mm below the roof, 14 mm above the panel's face, and so
    // stay recessed. Other lamps start at the panel's face and stand 6 mm out, 2 mm further than
    // their bezels.
    Piece lamps{
        ceiling.id + u"Lamps"_s, Hung(Plates(car, ceiling, 0, 0.006f), car, cove ? 0.03f : Car::CeilingDrop), {}};
    // The lamps are one piece with a record for each finish; the joins let one apply at a time.
    for (const LampChoice& lamp : LampChoices(ceiling)) {
        lamps.records.push_back(MeshRecord(ceiling.id, {{"finish", lamp.finish}, {"join", lamp.joins}}));
    }
    model.pieces.push_back(lamps);

    if (!cove) {
        model.pieces.push_back({ceiling.id + u"Bezels"_s,
                                Hung(Plates(car, ceiling, 0.012f, 0.004f), car, Car::CeilingDrop),
                                {MeshRecord(ceiling.id, {{"finish", "ALUMINIUM"}})}});
    }
}

} // namespace

ModelSource CeilingsModel(const Car& car, const std::vector<CeilingSpec>& ceilings)
{
    // The plain panel is there even when `ceilings` is empty. It is not charted and so not marked
    // as lit.
    ModelSource model{
        u"Ceilings"_s, car.shape, {{u"NoCeiling"_s, Panel(car, 0.008f), {MeshRecord(u"ceiling-none"_s)}}}};
    for (const CeilingSpec& ceiling : ceilings) {
        AddCeiling(model, car, ceiling);
    }
    return model;
}

} // namespace Helvard::Sample
