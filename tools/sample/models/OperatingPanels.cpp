/*
 * Builds the faceplates of the operating panels and, as a separate model, the controls that fit
 * them. FaceplatesModel gives each panel a plate and a piece of dark detail, and writes socket
 * positions into the plate's record. ControlsModel draws one set of controls for all panels, and
 * each of its records names the socket it belongs to. The two sides meet only through those socket
 * names, so a name changed in Sockets must change in Controls too. Plates are drawn from the floor
 * up, controls around their own socket.
 */
#include "sample/artwork/Artwork.h"
#include "sample/geometry/Solids.h"
#include "sample/models/Models.h"

#include <array>

namespace Helvard::Sample {
namespace {

// A faceplate faces +z and has its origin on the floor, at the foot of the wall. Controls face +z from their socket.
constexpr float ButtonsHeight = 0.93f;
constexpr float EmergencyHeight = 1.38f;
constexpr float ButtonPitch = 0.05f;
constexpr float GlassThickness = 0.002f;

// Sockets lie on the frontmost surface, so glass pushes them further out. A plate 1 cm thick with
// glass gives -(0.01 + 0.002) = -0.012 m, which is 1.2 cm out from the wall.
Document Sockets(const CopSpec& cop)
{
    // The app reads a socket's z as pointing into the wall.
    const float face = -(cop.thickness * Centimetre + (cop.glass > 0 ? GlassThickness : 0));
    const auto socket = [face](const char* id, float height) {
        return Document{{"id", id}, {"position", PositionTexts({0, height, face})}};
    };
    return Document::array({socket("buttons", ButtonsHeight), socket("display", cop.display * Centimetre),
                            socket("emergency", EmergencyHeight)});
}

Geometry SpeakerGrille(const CopSpec& cop)
{
    Geometry grille;
    for (int slot = 0; slot < 4; ++slot) {
        // The slots step down from 5 cm below the buttons socket: 0.88, 0.873, 0.866 and 0.859 m
        // above the floor.
        grille += Solids::Plate({0.06f, 0.003f}, 0.0006f, 0.001f, 0.0002f)
                      .Moved({0, ButtonsHeight - 0.05f - 0.007f * float(slot), cop.thickness * Centimetre});
    }
    return grille;
}

void AddFaceplate(ModelSource& model, const Car& car, const CopSpec& cop)
{
    const float bottom = cop.bottom * Centimetre;
    const float height = Span(cop.top, car.height) - bottom;
    const float thickness = cop.thickness * Centimetre;
    const float radius = cop.cornerRadius * Centimetre;
    const QVector3D centre(0, bottom + height / 2, 0);
    const QVector2D size(cop.width * Centimetre, height);
    model.pieces.push_back({cop.id,
                            Solids::Plate(size, thickness, radius, 0.003f).Moved(centre),
                            {MeshRecord(cop.id, {{"sockets", Sockets(cop)}})}});

    // A dark line around the plate sets it off from a wall of the same steel.
    const Geometry shadow = Solids::Plate(size + QVector2D(0.006f, 0.006f), 0.0025f, radius + 0.003f, 0.0005f);
    // The glass keeps the same margin on all four sides: on a plate 30 cm wide with glass 24 cm
    // wide, the pane is also 6 cm shorter than the plate, which leaves 3 cm all round. A panel
    // without glass gets the grille instead.
    const Geometry detail = cop.glass <= 0
                                ? SpeakerGrille(cop)
                                : Solids::Plate({cop.glass * Centimetre, height - (size.x() - cop.glass * Centimetre)},
                                                GlassThickness, radius * 0.7f, 0.001f)
                                      .Moved(centre + AxisZ * thickness);
    // The detail is already in its final place, so only the shadow is moved here.
    model.pieces.push_back(
        {cop.id + u"Details"_s, shadow.Moved(centre) + detail, {MeshRecord(cop.id, {{"finish", "BLACK_GLASS"}})}});
}

/// The rim in slot 1, the lettered face in slot 2.
Geometry Button(int label, bool round)
{
    // A corner radius of half the size turns the square plate into a circle.
    const auto key = [round](float size, float thickness) {
        return Solids::Plate({size, size}, thickness, round ? size / 2 : 0.004f, 0.001f);
    };
    constexpr float Face = 0.031f;
    // The face is 1.5 mm thicker than the rim, so it stands proud, and 7 mm smaller, so 3.5 mm of
    // rim shows on each side.
    return key(0.038f, 0.003f) +
           Solids::Printed(key(Face, 0.0045f), {Face, Face}, Artwork::ButtonLabelArea(label)).InSlot(2);
}

Geometry Buttons(int columns, bool round)
{
    Geometry buttons;
    for (int key = 0; key < Artwork::ServiceLabels; ++key) {
        // The service labels follow the floor labels in the artwork, hence the offset. This row
        // lies level with the socket: key 0 sits 45 mm to its left and key 1 right on it.
        buttons += Button(Artwork::FloorLabels + key, round).Moved(AxisX * ButtonPitch * 0.9f * float(key - 1));
    }
    const int floors = columns == 1 ? 6 : Artwork::FloorLabels;
    for (int floor = 0; floor < floors; ++floor) {
        // Floors fill each row from the left and the rows from the bottom up. With two columns,
        // floor 3 is row 1, column 1, so it lands at x = 0.5 * 1.2 * 0.05 = 0.03 m and y = 2.4 *
        // 0.05 = 0.12 m. The 1.4 keeps the lowest row clear of the service keys.
        const auto [row, column] = std::div(floor, columns);
        const QVector3D place((float(column) - float(columns - 1) / 2) * 1.2f, float(row) + 1.4f, 0);
        buttons += Button(floor, round).Moved(place * ButtonPitch);
    }
    return buttons;
}

Geometry Display(QVector2D size)
{
    return Solids::Printed(Solids::Plate(size, 0.002f, 0.005f, 0.0008f), size);
}

// `socket` must be one of the ids that Sockets writes. `fitting` ends up as the record's finish
// and `joins` as its join list.
struct Control {
    QString name;
    Geometry geometry;
    const char* socket;
    QString fitting;
    QStringList joins;
};

std::vector<Control> Controls()
{
    const QString has = u"TYP_COP_PRODUCT_1."_s;
    std::vector<Control> controls{{u"Emergency"_s,
                                   Display({0.13f, 0.09f}),
                                   "emergency",
                                   u"EMERGENCY"_s,
                                   {u"EXTRAFEATURES.247-EMERGENCY-COMMUNICATIONS"_s}}};
    const std::array<std::pair<QString, QVector2D>, 3> displays{{{u"DOT_MATRIX"_s, {0.13f, 0.09f}},
                                                                 {u"7_SEGMENT"_s, {0.13f, 0.09f}},
                                                                 {u"10_4_MEDIASCREEN_VERTICAL"_s, {0.165f, 0.22f}}}};
    for (const auto& [id, size] : displays) {
        controls.push_back({u"Display"_s + id, Display(size), "display", id, {has + id}});
    }
    // Every column count is paired with every shape, which makes four button blocks, each joined
    // to both of its choices.
    for (const auto& [columns, count] : {std::pair{u"ONE"_s, 1}, std::pair{u"TWO"_s, 2}}) {
        for (const QString& shape : {u"ROUND"_s, u"SQUARE"_s}) {
            controls.push_back({u"Buttons"_s + columns + shape,
                                Buttons(count, shape == u"ROUND"_s),
                                "buttons",
                                u"BUTTONS"_s,
                                {has + columns, has + shape}});
        }
    }
    return controls;
}

} // namespace

ModelSource FaceplatesModel(const Car& car, const std::vector<CopSpec>& cops)
{
    // A blank design shows where its panel will be.
    const Geometry blank = Solids::Plate({0.2f, 1.0f}, 0.006f, 0.012f, 0.002f).Moved(AxisY * 1.32f);
    // The blank reaches from 0.82 m to 1.82 m above the floor. It is added outside the loop, so
    // the model has a piece even when `cops` is empty.
    ModelSource model{
        u"Faceplates"_s, car.shape, {{u"NoCop"_s, blank, {MeshRecord(u"cop-none"_s, {{"finish", "BLANK"}})}}}};
    for (const CopSpec& cop : cops) {
        AddFaceplate(model, car, cop);
    }
    return model;
}

ModelSource ControlsModel(const std::vector<CopSpec>& cops)
{
    QStringList copIds;
    for (const CopSpec& cop : cops) {
        copIds << cop.id;
    }
    ModelSource model{u"Controls"_s, {}, {}};
    for (const Control& control : Controls()) {
        // Each record lists all panel ids, so a control is drawn once however many panels there
        // are.
        const Document record = {
            {"component", copIds}, {"place", control.socket}, {"finish", control.fitting}, {"join", control.joins}};
        model.pieces.push_back({control.name, control.geometry, {record}});
    }
    return model;
}

} // namespace Helvard::Sample
