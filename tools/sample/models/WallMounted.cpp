/*
 * Works out where mirrors, screens and operating panels go on the walls of a car. OnWall turns a
 * wall letter and a distance into a position and a turn, in a frame whose origin is on the floor
 * in the middle of the front wall, with the car reaching back along -z. Frames and mirror records
 * both get their panes from Place, which keeps a mirror inside its frame; a change to one path
 * alone would part them. Screens are modelled without a wall, and Placements supplies the wall
 * positions for media screens and panels.
 */
#include "sample/geometry/Solids.h"
#include "sample/models/Models.h"

namespace Helvard::Sample {
namespace {

/// A place on a wall for something that faces +z.
struct Mount {
    QVector3D position;
    /// About the vertical, in degrees.
    float turn = 0;
};

/// `along` is x on walls A and C, and the distance from the front wall on walls B and D.
Mount OnWall(const Car& car, QChar wall, float along)
{
    // Each turn makes +z point into the car: -90 degrees on wall B turns it to -x, 90 on wall D to
    // +x. In a car 1.6 m wide, 0.36 m along wall B is (0.8, 0, -0.36). A letter without a case of
    // its own counts as wall C.
    switch (wall.unicode()) {
    case u'A': return {{along, 0, 0}, 180};
    case u'B': return {{car.width / 2, 0, -along}, -90};
    case u'D': return {{-car.width / 2, 0, -along}, 90};
    default: return {{along, 0, -car.depth}, 0};
    }
}

// `area` is in the wall's own frame, before the mount's turn and move. Its y counts up from the
// floor, so QRectF's top() is the lower edge.
struct PlacedPane {
    Mount mount;
    QRectF area;
};

PlacedPane Place(const Car& car, const MirrorPane& pane)
{
    // Only the first letter counts, and the text must not be empty. Panes on wall C are centred;
    // for a side wall, the distance from the back becomes one from the front: with a depth of 2.1
    // m, 60 cm from the back is 1.5 m along.
    const QChar wall = pane.wall.front();
    const float width = Span(pane.width, car.width);
    const float bottom = pane.bottom * Centimetre;
    return {OnWall(car, wall, wall == u'C' ? 0 : car.depth - pane.fromBack * Centimetre),
            {-width / 2, bottom, width, Span(pane.top, car.height) - bottom}};
}

Document Placement(const Car& car, const QString& position, const Mount& mount, const Document& subject)
{
    // The first entry of the subject's first list starts the id, so that list must hold at least
    // one text. It keeps a panel and a screen at the same position apart.
    Document record = {{"id", u"%1-%2-%3"_s.arg(subject.front().front().get<QString>(), car.shape, position)},
                       {"carShapes", Document::array({car.shape})},
                       {"positions", Document::array({position})},
                       {"position", PositionTexts(mount.position)},
                       {"rotation", TurnTexts(mount.turn)}};
    record.update(subject);
    return record;
}

/// Mirrors need a solid back wall.
const Document MirrorJoins = Document::array({"!TYP_DOOR_C", "!GLASS_C_FHT"});

} // namespace

ModelSource MirrorFramesModel(const Car& car, const std::vector<MirrorSpec>& mirrors)
{
    constexpr float Bar = 0.008f;
    ModelSource model{u"MirrorFrames"_s, car.shape, {}};
    for (const MirrorSpec& mirror : mirrors) {
        for (const MirrorPane& pane : mirror.panes) {
            const auto [mount, area] = Place(car, pane);
            // The outline grows by one bar on every side, so a pane 0.6 m wide gets a frame 0.616
            // m wide.
            const Geometry frame = Solids::Frame(area.adjusted(-Bar, -Bar, Bar, Bar), Bar + 0.002f, Bar);
            const Document fields = {
                {"finish", "ALUMINIUM"}, {"hideGroup", pane.wall.toLower()}, {"join", MirrorJoins}};
            // The turn has to come before the move, as the area is drawn around the mount's own
            // origin.
            model.pieces.push_back({mirror.id + pane.wall,
                                    frame.Turned(mount.turn, AxisY).Moved(mount.position),
                                    {MeshRecord(mirror.id, fields)}});
        }
    }
    return model;
}

Document MirrorRecords(const Car& car, const MirrorSpec& mirror)
{
    constexpr float GlassThickness = 0.005f;
    Document records = Document::array();
    for (const MirrorPane& pane : mirror.panes) {
        const auto [mount, area] = Place(car, pane);
        // Turning the offset along with the pane makes the 5 mm point into the car on any wall.
        // For a pane from 0.9 m to 1.9 m on wall D, this gives (0.005, 1.4, 0).
        const QVector3D centre = QQuaternion::fromAxisAndAngle(AxisY, mount.turn)
                                     .rotatedVector({0, float(area.center().y()), GlassThickness});
        records.push_back({{"component", mirror.id},
                           {"carShapes", Document::array({car.shape})},
                           {"position", PositionTexts(mount.position + centre)},
                           {"rotation", TurnTexts(mount.turn)},
                           {"width", QString::number(area.width() / Centimetre)},
                           {"height", QString::number(area.height() / Centimetre)},
                           {"join", MirrorJoins}});
    }
    return records;
}

ModelSource ScreensModel(const std::vector<ScreenSpec>& screens)
{
    constexpr float Depth = 0.022f;
    constexpr float Bezel = 0.012f;
    ModelSource model{u"Screens"_s, {}, {}};
    for (const ScreenSpec& screen : screens) {
        const QVector2D size = QVector2D(screen.width, screen.height) * Centimetre;
        const auto mounted = [&](const Geometry& geometry) {
            // The app slides every screen a centimetre sideways, and turns the lintel screen over.
            const Geometry placed = geometry.Moved({Centimetre, screen.elevation * Centimetre, 0});
            // The half turn follows the move, so it carries the elevation with it: y becomes -y
            // and z becomes -z.
            return screen.id == u"QMR29S"_s ? placed.Turned(180, AxisX) : placed;
        };
        const Geometry housing = Solids::Plate(size + 2 * QVector2D(Bezel, Bezel), Depth, 0.01f, 0.003f);
        // One millimetre deeper than the housing, so that the picture shows in front of it.
        const Geometry picture = Solids::Printed(Solids::Plate(size, Depth + 0.001f, 0.002f, 0.0005f), size);
        model.pieces.push_back({screen.id, mounted(housing), {MeshRecord(screen.id)}});
        model.pieces.push_back(
            {screen.id + u"Picture"_s, mounted(picture), {MeshRecord(screen.id, {{"finish", screen.picture}})}});
    }
    return model;
}

Document Placements(const Car& car)
{
    // The handrail and buffer-rail rules keep their runs clear of these places.
    constexpr float FromCorner = 0.36f;
    // Keeps 17.5 cm from the side wall: 0.625 m from the middle in a car 1.6 m wide.
    const float onReturn = car.width / 2 - 0.175f;
    const float front = FromCorner;
    const float back = car.depth - FromCorner;
    // The first letter of a position picks its wall in the loop below. The numbers run opposite
    // ways on the side walls: B1 is near the back, D1 near the front.
    const std::vector<std::pair<QString, float>> copPlaces{
        {u"A1"_s, onReturn}, {u"A2"_s, -onReturn}, {u"B1"_s, back},  {u"BX"_s, car.depth / 2}, {u"B2"_s, front},
        {u"C1"_s, onReturn}, {u"C2"_s, -onReturn}, {u"D1"_s, front}, {u"DX"_s, car.depth / 2}, {u"D2"_s, back}};

    Document records = Document::array();
    const Document cops = {{"componentTypes", Document::array({"TYP_COP_PRODUCT_1", "TYP_COP_2"})}};
    for (const auto& [position, along] : copPlaces) {
        records.push_back(Placement(car, position, OnWall(car, position.front(), along), cops));
    }
    const Document screens = {{"componentTypes", {"TYP_CAR_MEDIASCREEN"}}};
    records.push_back(Placement(car, u"D1"_s, OnWall(car, u'D', front), screens));
    records.push_back(Placement(car, u"AX"_s, OnWall(car, u'A', 0), screens));

    // These choices carry a position, so the app asks for a placement; their meshes need none.
    records.push_back({{"id", u"in-place-"_s + car.shape},
                       {"carShapes", Document::array({car.shape})},
                       {"componentTypes", Document::array({"TYP_CAR_MIRROR", "TYP_CAR_LAMINATE_LIST"})},
                       {"positions", Document::array({"A", "B", "C", "D"})}});
    return records;
}

} // namespace Helvard::Sample
