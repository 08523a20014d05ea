#include "sample/geometry/Solids.h"
#include "sample/models/Models.h"

#include <cmath>
#include <numbers>

namespace Helvard::Sample {
namespace {

// Every piece is drawn as on wall D: the wall is the plane x = 0 and the rail runs on towards -z. The app stretches a
// body from the bounds of one piece to the bounds of the next, so a piece must end exactly where its tube does.
constexpr float StandOff = 0.062f;
constexpr float BendRadius = 0.04f;
constexpr float CornerReach = 0.2f;
constexpr float CornerPost = 0.16f;

using Path = std::vector<QVector3D>;

Geometry Tube(const HandrailSpec& rail, const Path& path)
{
    const QVector2D size = QVector2D(rail.width, rail.height) * Centimetre;
    return Solids::Sweep(Solids::RoundedRectangle(size, rail.cornerRadius * Centimetre), path);
}

/// From `start`, through a quarter circle that cuts `corner`, to `end`.
Path Bend(QVector3D start, QVector3D corner, QVector3D end)
{
    constexpr int Steps = 6;
    const QVector3D in = (corner - start).normalized() * BendRadius;
    const QVector3D out = (end - corner).normalized() * BendRadius;
    Path path{start};
    for (int step = 0; step <= Steps; ++step) {
        const float angle = float(step) / Steps * std::numbers::pi_v<float> / 2;
        path.push_back(corner - in + out + in * std::sin(angle) - out * std::cos(angle));
    }
    path.push_back(end);
    return path;
}

Geometry Rose(float diameter)
{
    return Solids::Disc(diameter, 0.007f, 0.002f).Turned(90, AxisY);
}

Geometry Post()
{
    return Rose(0.04f) + Solids::Sweep(Solids::Circle(0.016f), {{}, AxisX * StandOff});
}

Geometry Straight(const HandrailSpec& rail, float from, float to)
{
    return Tube(rail, {{StandOff, 0, from}, {StandOff, 0, to}});
}

Geometry End(const HandrailSpec& rail)
{
    if (rail.returns) {
        return Rose(0.064f) + Tube(rail, Bend({}, AxisX * StandOff, {StandOff, 0, -0.07f}));
    }
    return Post() + Straight(rail, 0.05f, -0.04f);
}

/// The corner pieces have their origin in the corner of the car.
Geometry CornerStart(const HandrailSpec& rail)
{
    return Straight(rail, CornerReach, CornerReach / 1.6f) + Post().Moved(AxisZ * CornerPost);
}

Geometry CornerEnd(const HandrailSpec& rail)
{
    const Path bend = Bend({StandOff, 0, CornerReach / 1.6f}, {StandOff, 0, StandOff}, {CornerReach, 0, StandOff});
    return Tube(rail, bend) + Post().Turned(-90, AxisY).Moved(AxisX * CornerPost);
}

/// What a metre of rail casts on its wall. Without it the rail seems to float.
Geometry BodyShadow()
{
    const auto at = [](float along, float up) {
        return Vertex{{0.003f, 0.03f - 0.22f * (1 - up), -along}, AxisX, {along, up}, {}};
    };
    Geometry shadow;
    shadow.AddTriangle(at(0, 0), at(1, 0), at(1, 1));
    shadow.AddTriangle(at(0, 0), at(1, 1), at(0, 1));
    return shadow;
}

void AddPiece(ModelSource& model, const QString& component, const QString& kind, const Geometry& geometry)
{
    model.pieces.push_back({component + u'_' + kind, geometry, {MeshRecord(component, {{"piece", kind}})}});
}

void AddHandrail(ModelSource& model, const HandrailSpec& rail)
{
    AddPiece(model, rail.id, u"endPiece"_s, End(rail));
    AddPiece(model, rail.id, u"body"_s, Straight(rail, 0, -1) + BodyShadow().InSlot(2));
    model.pieces.back().shadowSlot = 2;
    AddPiece(model, rail.id, u"fixing"_s, Post());
    if (rail.id.contains(u"TR"_s)) {
        AddPiece(model, rail.id, u"cornerStart"_s, CornerStart(rail));
        AddPiece(model, rail.id, u"cornerStartReverse"_s, CornerStart(rail));
        AddPiece(model, rail.id, u"cornerEnd"_s, CornerEnd(rail));
    }
}

/// The app stands a buffer rail one centimetre off its wall.
void AddBufferRail(ModelSource& model)
{
    const Solids::Outline profile = Solids::RoundedRectangle({0.026f, 0.09f}, 0.008f);
    const QVector3D axis = AxisX * 0.002f;
    AddPiece(model, u"BR1"_s, u"body"_s, Solids::Sweep(profile, {axis, axis - AxisZ}));
    AddPiece(model, u"BR1"_s, u"endPiece"_s, Solids::Plate({0.026f, 0.09f}, 0.012f, 0.008f, 0.005f).Moved(axis));
}

} // namespace

ModelSource RailsModel(const std::vector<HandrailSpec>& handrails)
{
    ModelSource model{u"Rails"_s, {}, {}};
    for (const HandrailSpec& rail : handrails) {
        AddHandrail(model, rail);
    }
    AddBufferRail(model);
    return model;
}

ModelSource TrimsModel()
{
    // A trim runs 2.4 m along z, from an origin 7.5 mm inside the wall; -x points into the car.
    const auto strip = [](float width, float proud, float bevel) {
        return Solids::Box({-0.004f, -width / 2, 0}, {-0.0075f - proud, width / 2, 2.4f}, bevel);
    };
    const auto list = [&](const QString& id) {
        return Piece{
            id, strip(0.01f, 0.0018f, 0.0008f), {MeshRecord(id, {{"componentType", {"TYP_CAR_LAMINATE_LIST"}}})}};
    };
    const Piece gap{u"Gap"_s, strip(0.006f, 0.0006f, 0), {MeshRecord(u"GAP"_s, {{"piece", "gap"}, {"finish", "GAP"}})}};
    return {u"Trims"_s, {}, {gap, list(u"LL1"_s), list(u"LL3"_s)}};
}

} // namespace Helvard::Sample
