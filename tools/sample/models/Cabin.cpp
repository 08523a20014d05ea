/*
 * Builds the car's floors, side and back walls, window, glass frame, skirting and outer casing as
 * one model. Alternatives stand in the same place as separate pieces, and the joins in their
 * records decide which of them a design shows. Floors and walls go through LightMap::Charted where
 * they stand in the car, because light-map coordinates are worked out from positions; the other
 * pieces are not marked as lit.
 */
#include "sample/geometry/Solids.h"
#include "sample/lighting/LightMap.h"
#include "sample/models/Models.h"

namespace Helvard::Sample {
namespace {

using Solids::Box;

constexpr float WallThickness = 0.02f;
constexpr float FloorThickness = 0.02f;
/// The app lays a horizontal joint this much deeper into the wall than a vertical one.
constexpr float HorizontalJointDepth = 0.008f;
constexpr float WindowPilaster = 0.2f;
constexpr float WindowSill = 0.3f;
constexpr float WindowHeader = 0.22f;

// The floor `inset` metres in from the walls, or just a ring of width `border` along that edge.
// The rectangle's y runs from the front wall to the back, so it is negated to become z. The top of
// the slab lies at y = 0.
Geometry FloorSlab(const Car& car, float inset, float border = 0)
{
    const QRectF area = QRectF(-car.width / 2, 0, car.width, car.depth).adjusted(inset, inset, -inset, -inset);
    const auto slab = [](const QRectF& part) {
        return Box({float(part.left()), -FloorThickness, -float(part.top())},
                   {float(part.right()), 0, -float(part.bottom())});
    };
    if (border <= 0) {
        return slab(area);
    }
    // The left and right strips run the full depth and the other two fit between them, so the four
    // meet without overlapping.
    const QRectF inner = area.adjusted(border, border, -border, -border);
    return slab({area.topLeft(), QPointF(inner.left(), area.bottom())}) +
           slab({QPointF(inner.right(), area.top()), area.bottomRight()}) +
           slab({QPointF(inner.left(), area.top()), inner.topRight()}) +
           slab({inner.bottomLeft(), QPointF(inner.right(), area.bottom())});
}

void AddFloors(ModelSource& model, const Car& car)
{
    constexpr float Border = 0.14f;
    constexpr float Strip = 0.012f;
    // The three parts nest without gaps: the border covers 0 to 0.14 m from the wall, the strip
    // 0.14 to 0.152 m, and the field the rest. Changing one width moves the others with it, as the
    // insets are sums of the same constants.
    const Geometry mixed =
        FloorSlab(car, Border + Strip) + FloorSlab(car, 0, Border).InSlot(2) + FloorSlab(car, Border, Strip).InSlot(3);
    const auto add = [&](const QString& name, const Geometry& geometry, const char* join) {
        model.pieces.push_back({.name = name,
                                .geometry = LightMap::Charted(geometry, LightMap::Surface::Floor, car),
                                .records = {MeshRecord(u"FLOOR"_s, {{"join", {join}}})},
                                .lit = true});
    };
    // The two floors fill the same space, so their joins must stay exact opposites.
    add(u"Floor"_s, FloorSlab(car, 0), "!MAT_CAR_FLOORING.MIXED");
    add(u"MixedFloor"_s, mixed, "MAT_CAR_FLOORING.MIXED");
}

// One wall before AddWall turns it into its two pieces.
struct Wall {
    QString name;
    // Selects the block, the hide group, the light-map chart and the finish's shift, so the two
    // variants of wall C share all of these.
    QChar letter;
    Geometry geometry;
    /// The middle of the wall's foot, from which the app places the panel joints.
    QVector3D origin;
    // Unit vector from the wall into the car.
    QVector3D inward;
    QStringList joins = {};
};

/// Adds the wall twice: horizontally panelled designs get a copy whose origin makes up for their deeper joints.
void AddWall(ModelSource& model, const Car& car, const Wall& wall, const QStringList& horizontalDesigns)
{
    // The wall's own conditions go into each record together with the design's, so a window wall
    // stays tied to its glass in both panel directions.
    const auto record = [&](const QStringList& joins) {
        return MeshRecord(u"WALL"_s + wall.letter,
                          {{"hideGroup", QString(wall.letter.toLower())}, {"join", wall.joins + joins}});
    };
    const auto surface = wall.letter == u'C' ? LightMap::Surface::EndWall : LightMap::Surface::SideWall;
    // Opposite walls would otherwise show the same stretch of a finish, mirrored: each starts elsewhere on the tile.
    const QVector2D shift = wall.letter == u'B'   ? QVector2D(0, 0)
                            : wall.letter == u'C' ? QVector2D(0.55f, 1.3f)
                                                  : QVector2D(0.35f, 0.85f);
    // Moves only the finish. The light-map coordinates are computed afterwards from positions and
    // are not affected.
    const Geometry shifted = wall.geometry.Changed([&](Vertex& vertex) { vertex.uv += shift; });
    Piece vertical{.name = wall.name,
                   .geometry = LightMap::Charted(shifted, surface, car),
                   .records = {},
                   .lit = true,
                   .origin = wall.origin};
    Piece horizontal = vertical;
    horizontal.name += u"Horizontal"_s;
    // Wall B faces -x, so its origin goes from x = edge to edge - 0.008, while the geometry itself
    // stays where it is.
    horizontal.origin += wall.inward * HorizontalJointDepth;

    // The horizontal copy has one record for each design, any of which may show it; the vertical
    // one has a single record that excludes them all. With designs P and Q it joins on !DESIGN.P
    // and !DESIGN.Q, so the two copies never show at once.
    QStringList otherwise;
    for (const QString& design : horizontalDesigns) {
        horizontal.records.push_back(record({u"DESIGN."_s + design}));
        otherwise << u"!DESIGN."_s + design;
    }
    vertical.records = {record(otherwise)};
    model.pieces.insert(model.pieces.end(), {vertical, horizontal});
}

// A box of the back wall between two corners given as x and y. Its inner face lies at z = -depth
// and its thickness goes outwards, so it takes nothing from the car's depth.
Geometry BackWallPart(const Car& car, QVector2D low, QVector2D high)
{
    return Box({low, -car.depth - WallThickness}, {high, -car.depth});
}

// The rectangle's y points up here, so top() is the sill and bottom() the header. A car 2.2 m high
// has its opening from y = 0.3 to 1.98.
QRectF WindowOpening(const Car& car)
{
    return QRectF(-car.width / 2, 0, car.width, car.height)
        .adjusted(WindowPilaster, WindowSill, -WindowPilaster, -WindowHeader);
}

// Pilasters of full height with the sill and header between them. The hole matches WindowOpening
// only because both use the same three constants.
Geometry WindowSurround(const Car& car)
{
    const float edge = car.width / 2;
    const float jamb = edge - WindowPilaster;
    return BackWallPart(car, {-edge, 0}, {-jamb, car.height}) + BackWallPart(car, {jamb, 0}, {edge, car.height}) +
           BackWallPart(car, {-jamb, 0}, {jamb, WindowSill}) +
           BackWallPart(car, {-jamb, car.height - WindowHeader}, {jamb, car.height});
}

std::vector<Wall> Walls(const Car& car)
{
    const float edge = car.width / 2;
    // `sign` is the side of the car on which the wall stands: the box grows away from the car and
    // the inward direction is its opposite.
    const auto side = [&](QChar letter, float sign) {
        return Wall{u"Wall"_s + letter,
                    letter,
                    Box({sign * edge, 0, 0}, {sign * (edge + WallThickness), car.height, -car.depth}),
                    {sign * edge, 0, -car.depth / 2},
                    -sign * AxisX};
    };
    const QVector3D back(0, 0, -car.depth);
    // The last two entries are both wall C, solid and with a window. Their opposite joins let just
    // one of them show.
    return {side(u'B', 1),
            side(u'D', -1),
            {u"WallC"_s, u'C', BackWallPart(car, {-edge, 0}, {edge, car.height}), back, AxisZ, {u"!GLASS_C_FHT"_s}},
            {u"WindowWall"_s, u'C', WindowSurround(car), back, AxisZ, {u"GLASS_C_FHT"_s}}};
}

// Layers the window in depth, measured from the inner face of the back wall: the frame reaches
// from 12 mm before it to 18 mm behind, the pane lies 9 to 15 mm behind, and the view 21 to 25 mm
// behind, just clear of the back of the 20 mm wall.
void AddWindow(ModelSource& model, const Car& car)
{
    const QRectF opening = WindowOpening(car);
    const QVector2D size(float(opening.width()), float(opening.height()));
    const QVector3D centre(QVector2D(opening.center()), -car.depth);
    // 30 mm larger than the opening on each side, so that the picture's edge stays hidden behind
    // the surround when seen at an angle.
    const QVector2D viewSize = size + QVector2D(0.06f, 0.06f);
    const auto record = [](const Document& fields) {
        Document result = MeshRecord(u"GLASS_C_FHT"_s, fields);
        result["hideGroup"] = "c";
        return result;
    };
    model.pieces.push_back({.name = u"WindowPane"_s,
                            .geometry = Solids::Plate(size, 0.006f, 0.002f, 0.001f).Moved(centre - AxisZ * 0.015f),
                            .records = {record(Document::object())},
                            .material = {{"transparent", true}, {"opacity", 0.15}}});
    // The bars are 40 mm wide and start 30 mm outside the opening, so they cover the cut edge of
    // the wall and reach 10 mm into the view.
    model.pieces.push_back(
        {u"WindowFrame"_s,
         Solids::Frame(opening.adjusted(-0.03, -0.03, 0.03, 0.03), 0.04f, 0.03f).Moved(AxisZ * (-car.depth - 0.018f)),
         {record({{"finish", "ALUMINIUM"}})}});
    model.pieces.push_back({u"WindowView"_s,
                            Solids::Printed(Solids::Plate(viewSize, 0.004f, 0.002f, 0.001f), viewSize)
                                .Moved(centre - AxisZ * (WallThickness + 0.005f)),
                            {record({{"finish", "SKYLINE"}})}});
}

/// Only the North American editor lets the user choose the frame's finish; elsewhere the choice comes without one.
void AddGlassFrame(ModelSource& model, const Car& car)
{
    const QRectF edge(-car.width / 2, 0, car.width, car.height - Car::CeilingDrop);
    // A rear door takes the place of the glass, so the frame gives way to it.
    Document record = MeshRecord(u"GLASS_C_FRAME"_s, {{"hideGroup", "c"}, {"join", {"!TYP_DOOR_C"}}});
    if (!car.IsNorthAmerican()) {
        record["finish"] = "ALUMINIUM";
    }
    model.pieces.push_back({u"GlassFrame"_s, Solids::Frame(edge, 0.035f, 0.006f).Moved(AxisZ * -car.depth), {record}});
}

void AddSkirting(ModelSource& model, const Car& car)
{
    constexpr float Height = 0.075f;
    constexpr float Thickness = 0.01f;
    const float edge = car.width / 2;
    const auto add = [&](const QString& group, QVector3D corner, QVector3D opposite) {
        // Swapping u and v turns the finish by a quarter, so that what runs up a wall runs along
        // the board.
        const Geometry board = Box(corner, opposite, 0.002f).Changed([](Vertex& vertex) {
            vertex.uv = {vertex.uv.y(), vertex.uv.x()};
        });
        model.pieces.push_back(
            {u"Skirting"_s + group.toUpper(), board, {MeshRecord(u"SK1"_s, {{"hideGroup", group}})}});
    };
    // Each board reaches the corners by itself, so hiding one leaves the others complete.
    add(u"b"_s, {edge, 0, 0}, {edge - Thickness, Height, -car.depth});
    add(u"c"_s, {-edge, 0, -car.depth}, {edge, Height, Thickness - car.depth});
    add(u"d"_s, {-edge, 0, 0}, {Thickness - edge, Height, -car.depth});
}

void AddShell(ModelSource& model, const Car& car)
{
    constexpr float Casing = 0.045f;
    constexpr float Bevel = 0.004f;
    const float edge = car.width / 2;
    const float front = Car::Overhang;
    const float back = -car.depth - Car::Overhang;
    // The lower deck ends 3 mm below the floor's surface, so that the two faces do not coincide
    // and flicker.
    const auto deck = [&](float bottom, float top) {
        return Box({-edge - Casing, bottom, back}, {edge + Casing, top, front}, Bevel);
    };
    // Three parts make one casing. The middle one starts behind the wall's thickness; the end
    // parts start at the wall's inner plane and close the overhang in front of and behind the car.
    const auto side = [&](float sign) {
        const auto part = [&](float inner, float from, float to) {
            // Reaches 8 mm below the floor and one bevel above the roof line, which covers the
            // cut-back edges of both decks. The outer face and the ends stay 1 mm inside the decks
            // to avoid coinciding faces.
            return Box({sign * inner, -Bevel * 2, from}, {sign * (edge + Casing - 0.001f), car.height + Bevel, to});
        };
        return part(edge, front - 0.001f, 0) + part(edge + WallThickness, 0, -car.depth) +
               part(edge, -car.depth, back + 0.001f);
    };
    const auto add = [&](const QString& name, const Geometry& geometry, const QString& block, const char* group) {
        model.pieces.push_back({name, geometry, {MeshRecord(block, {{"finish", "SHELL"}, {"hideGroup", group}})}});
    };
    add(u"Decks"_s, deck(-0.08f, -0.003f) + deck(car.height, car.height + Casing), u"blocks"_s, "");
    add(u"CasingB"_s, side(1), u"block-b"_s, "b");
    add(u"CasingD"_s, side(-1), u"block-d"_s, "d");
}

} // namespace

// `horizontalDesigns` holds bare design ids; AddWall puts the "DESIGN." prefix on them. An empty
// list leaves the horizontal copies without records.
ModelSource CabinModel(const Car& car, const QStringList& horizontalDesigns)
{
    ModelSource model{u"Cabin"_s, car.shape, {}};
    AddFloors(model, car);
    for (const Wall& wall : Walls(car)) {
        AddWall(model, car, wall, horizontalDesigns);
    }
    AddWindow(model, car);
    AddGlassFrame(model, car);
    AddSkirting(model, car);
    AddShell(model, car);
    return model;
}

} // namespace Helvard::Sample
