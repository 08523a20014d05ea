/*
 * Builds the car's entrances and doors. An entrance is modelled as the front one, with +z towards
 * the landing, and turned half round for the rear. Doors are separate pieces, each with a front
 * and a rear record, since the app places rear doors itself. DoorCentre gives wall, joints, sill
 * and leaves the same middle, which keeps them aligned for centred and offset openings.
 */
#include "sample/geometry/Solids.h"
#include "sample/lighting/LightMap.h"
#include "sample/models/Models.h"

#include <numbers>

namespace Helvard::Sample {
namespace {

using Solids::Box;

// Depth of the front wall and its frame; the door leaves run just behind it.
constexpr float Reveal = 0.045f;
constexpr float LeafThickness = 0.02f;
constexpr float Bevel = 0.003f;
constexpr float Architrave = 0.02f;
/// The width of the dark joints that set off frame and leaves, which often have the same steel as the wall.
constexpr float ShadowLine = 0.006f;

// `side` is -1, 0 or 1, and 0 centres the door. For a car 2 m wide with a 1.07 m door, side 1
// gives 0.465 - 0.12 = 0.345, which leaves 0.12 m between the opening and the side wall.
float DoorCentre(const Car& car, int side)
{
    constexpr float NarrowReturn = 0.12f;
    return float(side) * ((car.width - car.doorWidth) / 2 - NarrowReturn);
}

Geometry FrontWall(const Car& car, int side)
{
    // Negative z points into the car, so the frame stands 8 mm out from the wall's face.
    constexpr float Proud = -0.008f;
    const float edge = car.width / 2;
    const float left = DoorCentre(car, side) - car.doorWidth / 2;
    const float right = left + car.doorWidth;
    const float top = car.doorHeight + Architrave;
    // The returns have the full height and the header fits between them above the frame, so the
    // boxes meet without filling the opening.
    const Geometry returns = Box({-edge, 0, 0}, {left - Architrave, car.height, Reveal}, Bevel / 2) +
                             Box({right + Architrave, 0, 0}, {edge, car.height, Reveal}, Bevel / 2);
    const Geometry header = Box({left - Architrave, top, 0}, {right + Architrave, car.height, Reveal}, Bevel / 2);
    const Geometry frame = Box({left - Architrave, 0, Proud}, {left, top, Reveal}, Bevel) +
                           Box({right, 0, Proud}, {right + Architrave, top, Reveal}, Bevel) +
                           Box({left, car.doorHeight, Proud}, {right, top, Reveal}, Bevel);
    // Charted in the front position, before AddEntrance turns a rear wall. The end wall's chart
    // uses only x and y, so the depth of the reveal does not matter, and a turned copy keeps these
    // coordinates.
    return LightMap::Charted(returns + header + frame, LightMap::Surface::EndWall, car);
}

/// An upturned U around the door opening, `grown` outside it.
Geometry Outline(const Car& car, int side, float grown, float front, float back)
{
    // `grown` may be negative. For a 0.8 m door, 0.02 puts the line at 0.42 to 0.426 m from the
    // middle, and -0.006 at 0.394 to 0.4 m, flush with the inside of the opening.
    const float half = car.doorWidth / 2 + grown;
    const float top = car.doorHeight + grown;
    return (Box({-half - ShadowLine, 0, front}, {-half, top, back}) +
            Box({half, 0, front}, {half + ShadowLine, top, back}) +
            Box({-half - ShadowLine, top, front}, {half + ShadowLine, top + ShadowLine, back}))
        .Moved(AxisX * DoorCentre(car, side));
}

Geometry Joints(const Car& car, int side)
{
    // The first line follows the frame's outer edge and shows 1 mm before the wall. The second
    // lies inside the opening, in the last 6 mm of the reveal before the leaves.
    return Outline(car, side, Architrave, -0.001f, 0.001f) +
           Outline(car, side, -ShadowLine, Reveal - ShadowLine, Reveal);
}

/// Three ribs, with the door's guide grooves between them.
Geometry Sill(const Car& car, int side)
{
    constexpr int Ribs = 3;
    constexpr float Groove = 0.008f;
    // The last rib needs no groove after it, hence the added groove: 0.108 / 3 = 0.036 m. The
    // third rib ends at 0.101 m, 1 mm past the platform's edge, so the two front faces do not
    // coincide.
    constexpr float Pitch = (Car::Overhang + Groove) / Ribs;
    const float left = DoorCentre(car, side) - car.doorWidth / 2 - 0.02f;
    const float right = 2 * DoorCentre(car, side) - left;
    Geometry sill;
    for (int rib = 0; rib < Ribs; ++rib) {
        const float start = float(rib) * Pitch;
        sill += Box({left, -0.02f, start}, {right, 0, start + Pitch - Groove + 0.001f}, 0.001f);
    }
    return sill;
}

// One possible opening in the front or back wall, with the conditions for showing it.
struct Entrance {
    QString name;
    bool rear = false;
    /// As seen from its own landing.
    int side = 0;
    /// When it is there.
    QStringList joins;
};

void AddEntrance(ModelSource& model, const Car& car, const Entrance& entrance)
{
    // The returned reference points into model.pieces and is valid only until the next piece is
    // added, so use it at once.
    const auto add = [&](const QString& name, const Geometry& geometry, Document fields) -> Piece& {
        fields["join"] = entrance.joins;
        // The half turn also reverses x: a rear entrance with side 1 ends up on the -x side,
        // opposite a front entrance with side -1.
        const Geometry placed = entrance.rear ? geometry.Turned(180, AxisY).Moved(AxisZ * -car.depth) : geometry;
        return model.pieces.emplace_back(Piece{entrance.name + name, placed, {MeshRecord(u"WALLA"_s, fields)}});
    };
    const char* group = entrance.rear ? "c" : "a";
    // Only the wall is marked as lit, because only FrontWall charts its geometry.
    add(u"Wall"_s, FrontWall(car, entrance.side), {{"hideGroup", group}}).lit = true;
    add(u"Joints"_s, Joints(car, entrance.side), {{"hideGroup", group}, {"finish", "GAP"}});
    add(u"Sill"_s, Sill(car, entrance.side), {{"finish", "ALUMINIUM"}});
}

// The closed leaves, side by side, reaching 20 mm past the opening on both sides so that the frame
// hides their outer edges. A 0.9 m door with two leaves gives 0.94 / 2 = 0.47 m each, less 2 mm at
// either edge, which leaves a 4 mm joint.
Geometry Leaves(const Car& car, const DoorSpec& door)
{
    constexpr float Overlap = 0.02f;
    constexpr float Joint = 0.002f;
    const float left = DoorCentre(car, door.side) - car.doorWidth / 2 - Overlap;
    const float width = (car.doorWidth + 2 * Overlap) / float(door.leaves);
    Geometry leaves;
    for (int leaf = 0; leaf < door.leaves; ++leaf) {
        const float start = left + float(leaf) * width;
        // Telescopic leaves each get a track of their own, 22 mm further from the car than the one
        // before; the others share the first track.
        const float track = Reveal + 0.002f + (door.telescopic ? float(leaf) * (LeafThickness + Joint) : 0);
        leaves += Box({start + Joint, 0.005f, track},
                      {start + width - Joint, car.doorHeight + Overlap, track + LeafThickness}, Bevel);
    }
    return LightMap::Charted(leaves, LightMap::Surface::EndWall, car);
}

/// Keeps the room from showing between the leaves, and darkens their joints.
Geometry DoorBacking(const Car& car, const DoorSpec& door)
{
    const float half = car.doorWidth / 2 + 0.04f;
    Geometry backing = Box({-half, 0, Car::Overhang - 0.008f}, {half, car.doorHeight + 0.04f, Car::Overhang - 0.004f});
    // A strip in the middle of the door, 6 mm wide, fills the 4 mm joint between two leaves and
    // starts 1 mm before their face.
    if (door.leaves > 1)
        backing += Box({-ShadowLine / 2, 0, Reveal + 0.001f}, {ShadowLine / 2, car.doorHeight, Car::Overhang - 0.008f});
    return backing.Moved(AxisX * DoorCentre(car, door.side));
}

/// The app itself places a rear door: z up, its origin a fixed distance behind the back wall. The same piece serves as
/// the front door, whose record puts it there.
void AddDoor(ModelSource& model, const Car& car, const DoorSpec& door)
{
    const float behindWall = car.shape == u"HOMELIFT_9_12_24"_s ? -0.018f : 0.012f;
    const auto upright = [&](const Geometry& geometry) {
        // The shift has to come before the turn. The front record then undoes both in reverse,
        // turning by -90 degrees and moving back by `behindWall`, which returns the door to where
        // Leaves built it.
        return geometry.Moved(AxisZ * -behindWall).Turned(90, AxisX);
    };
    const auto records = [&](const Document& fields) {
        Document front = MeshRecord(door.id, fields);
        Document rear = front;
        front.update({{"componentType", {"TYP_DOOR_A"}},
                      {"position", PositionTexts(AxisZ * behindWall)},
                      {"rotation", VectorTexts(AxisX * -std::numbers::pi_v<float> / 2)}});
        // Has no position or rotation, as the app supplies the rear door's place.
        rear["componentType"] = {"TYP_DOOR_C"};
        return std::vector{front, rear};
    };
    model.pieces.push_back({.name = u"Door"_s + door.id,
                            .geometry = upright(Leaves(car, door)),
                            .records = records(Document::object()),
                            .lit = true});
    model.pieces.push_back(
        {u"DoorBacking"_s + door.id, upright(DoorBacking(car, door)), records({{"finish", "CAVITY"}})});
}

} // namespace

// The front wall is kept out of the cabin's model: there the app would give it panel joints as it does the other walls.
ModelSource EntranceModel(const Car& car, const std::vector<DoorSpec>& doors)
{
    // The centred and offset front entrances have opposite joins, !0L and 0L, so only one of them
    // stands in the wall.
    ModelSource model{u"Entrance"_s, car.shape, {}};
    AddEntrance(model, car, {u"Front"_s, false, 0, {u"!0L"_s}});
    AddEntrance(model, car, {u"Rear"_s, true, 0, {u"TYP_DOOR_C"_s, u"!0R"_s}});
    if (car.IsNorthAmerican()) {
        AddEntrance(model, car, {u"FrontOffset"_s, false, -1, {u"0L"_s}});
        AddEntrance(model, car, {u"RearOffset"_s, true, 1, {u"0R"_s}});
    }
    for (const DoorSpec& door : doors) {
        // An offset door needs the offset opening, which only North American shapes have, so other
        // shapes leave it out.
        if (door.side == 0 || car.IsNorthAmerican()) {
            AddDoor(model, car, door);
        }
    }
    return model;
}

} // namespace Helvard::Sample
