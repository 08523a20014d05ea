/*
 * Works out where the trims of one wall stand: the lists or open gaps along its panel edges.
 * Vertical trims go to the corners and panel joints, horizontal ones to fixed heights, and the two
 * sets are merged into one map of scene pieces to poses. Both compare the kind of trim asked for
 * with what the finishes take, then turn the car's bounds into poses in the wall's own frame,
 * where x runs along the wall. The car shape comes from the design passed in, but the selected
 * product and the panel orientation are read from the data store, which must hold both before a
 * call.
 */
#include "rules/placement/PanelGaps.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/definitions/MeshDefinition.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Log.h"
#include "rules/design/DesignLookups.h"
#include "rules/design/OptionRules.h"
#include "rules/placement/PanelSizes.h"
#include "rules/placement/Placement.h"

#include <algorithm>

namespace Helvard::Data::Rules {

using AssetDefinitions::MeshDefinition;
using DataConstants::GapAndTrim::trimLength;
using Utility::PosRotScale;
namespace ComponentType = DataConstants::ComponentType;

namespace {

/// How much of a full-height COP's width the trims beside it cover.
constexpr float CopTrimOverlap = 0.02F;
// Applied to the y scale of horizontal trims only; vertical trims keep a y scale of 1.
constexpr float AddOnDecoTrimScale = 0.6F;

const Product& SelectedProduct()
{
    return DesignLookups::RequireSelectedProduct(DataStore::Instance());
}

bool IsAddOnDeco()
{
    return SelectedProduct().id == DataConstants::ProductId::AddOnDeco;
}

// Asks the data store's current design, not the design that the placement functions are given.
bool HasHorizontalPaneling()
{
    return DesignLookups::RequireCurrentDesign(DataStore::Instance()).panelOrientation ==
           DataConstants::HorizontalPaneling;
}

const Graphics::Bounds& CarBounds(const Design& design)
{
    return DataConstants::CarShape::GetShape(design.carShape).sceneBounds;
}

bool TakesList(const QString& finish)
{
    return IsLaminateListFinish(finish, SelectedProduct());
}

// The wall holds only a finish reference, so it is resolved through the selected product first and
// the id found there is tested.
bool WallTakesList(const MeshDefinition& wall)
{
    return TakesList(DesignLookups::RequireFinish(SelectedProduct(), wall.Finish()).id);
}

/// A panel that the choice has no part for shows the wall's own finish.
bool PanelTakesList(const MeshDefinition& wall, std::size_t panel)
{
    const std::vector<PartPtr>& parts = wall.componentVisualization->parts;
    // The bounds check comes first because a wall may have fewer parts than panels: with one part,
    // panel 0 uses that part's finish and panels 1 and 2 fall back to the wall's.
    return panel < parts.size() ? TakesList(parts[panel]->finish) : WallTakesList(wall);
}

/// The trims that are being asked for: lists or open gaps.
struct TrimKind {
    QString listComponent;
    // Skips the finish test in Suits; the other conditions, such as the paneling direction, still
    // apply.
    bool forced = false;

    bool Suits(bool takesList) const
    {
        // A finish that takes lists suits any component but Gap, and one that takes none suits
        // only Gap. With Gap asked for and a list finish, the test reads true == false, so no trim
        // is placed.
        return forced || takesList == (listComponent != DataConstants::GapAndTrim::Gap);
    }
};

/// The pose of a wall's horizontal trims, but for their height.
PosRotScale HorizontalTrim(const Graphics::Bounds& car, const QString& wallType)
{
    using ComponentType::WallStructure::TrimInset;
    const QVector3D half = car.Extents();
    // WallC spans the car's width, the other walls its depth.
    const float length = wallType == ComponentType::WallC ? car.Size().x() : car.Size().z();
    // The trim mesh is trimLength long, so this ratio stretches it along its z to the full length
    // of the wall.
    const QVector3D scale(1, IsAddOnDeco() ? AddOnDecoTrimScale : 1, length / trimLength);
    if (wallType == ComponentType::WallB)
        return {{half.z(), 0, -TrimInset}, QQuaternion::fromEulerAngles(0, -180, 0), scale};
    if (wallType == ComponentType::WallC)
        return {{-half.x(), 0, TrimInset}, QQuaternion::fromEulerAngles(0, -90, 0), scale};
    if (wallType == ComponentType::WallD)
        return {{half.z(), 0, TrimInset}, QQuaternion::fromEulerAngles(0, -180, 180), scale};
    // Any other wall type gets an unturned trim at the origin, though the scale still applies.
    return {{}, {}, scale};
}

/// What the vertical trims of a wall have in common.
struct VerticalTrims {
    // Gathers the pose parts once per wall, so that placing a trim needs only its position. A wall
    // other than B, C or D keeps the default rotation.
    VerticalTrims(const Design& design, const MeshDefinition& wall)
    {
        const Graphics::Bounds& car = CarBounds(design);
        const QString& wallType = wall.ComponentType();
        if (wallType == ComponentType::WallB)
            rotation = QQuaternion::fromEulerAngles(-90, -180, 0);
        else if (wallType == ComponentType::WallC)
            rotation = QQuaternion::fromEulerAngles(-90, -90, 0);
        else if (wallType == ComponentType::WallD)
            rotation = QQuaternion::fromEulerAngles(-90, 0, 0);
        // Vertical trims run the full height of the car, so the mesh is stretched by height rather
        // than by wall length.
        scale = {1, 1, car.Size().y() / trimLength};
        // Corners are x values in the wall's frame. The left one is negative on WallC and positive
        // on the others, and the right one is its mirror image; with a depth extent of 0.7 a side
        // wall has corners at 0.7 and -0.7.
        leftCorner = {wallType == ComponentType::WallC ? -car.Extents().x() : car.Extents().z(), 0, 0};
        rightCorner = -leftCorner;
        // Horizontal paneling has no vertical joints, so the map stays empty and the loops over it
        // place nothing; the corners are still available.
        if (!HasHorizontalPaneling())
            joints = GetPanelGapPositions(design, wall);
    }

    PosRotScale At(QVector3D position) const { return {position, rotation, scale}; }

    QQuaternion rotation;
    QVector3D scale;
    QVector3D leftCorner;
    QVector3D rightCorner;
    std::map<ScenePiece, QVector3D> joints;
};

/// A joint takes a list when either of its panels does.
Placements SplitWallTrims(const VerticalTrims& trims, const MeshDefinition& wall, const TrimKind& kind)
{
    const bool left = PanelTakesList(wall, 0);
    const bool middle = PanelTakesList(wall, 1);
    const bool right = PanelTakesList(wall, 2);

    Placements placements;
    // The middle panel borders both joints, so it counts for each of them; the outer panel is the
    // left one for LeftCenterTrim and the right one for any other piece.
    for (const auto& [piece, position] : trims.joints) {
        if (kind.Suits(middle || (piece == ScenePiece::LeftCenterTrim ? left : right)))
            placements[piece] = trims.At(position);
    }
    // A corner touches a single panel, so only that panel's finish decides. With a list finish on
    // the left panel alone, a request for lists yields LeftCornerTrim and the left joint, and
    // nothing on the right.
    if (kind.Suits(left))
        placements[ScenePiece::LeftCornerTrim] = trims.At(trims.leftCorner);
    if (kind.Suits(right))
        placements[ScenePiece::RightCornerTrim] = trims.At(trims.rightCorner);
    return placements;
}

// Does no finish test of its own: the caller must have checked the wall first.
Placements WholeWallTrims(const VerticalTrims& trims)
{
    Placements placements{{ScenePiece::LeftCornerTrim, trims.At(trims.leftCorner)},
                          {ScenePiece::RightCornerTrim, trims.At(trims.rightCorner)}};
    // A lone joint is renamed CenterTrim, whatever piece it was stored under; two or more keep
    // their own names.
    for (const auto& [piece, position] : trims.joints)
        placements[trims.joints.size() == 1 ? ScenePiece::CenterTrim : piece] = trims.At(position);
    return placements;
}

// One matching position is enough, so a COP with several positions can count as standing in both
// WallB and WallD. Other walls never match.
bool IsFullHeightCopIn(const MeshDefinition& wall, const MeshDefinition& cop)
{
    using namespace DataConstants::TransformPosition;
    const QStringList& positions = cop.componentVisualization->positions;
    const auto standsAt = [&](const QStringList& codes) {
        return std::ranges::find_first_of(positions, codes) != positions.end();
    };
    return DataConstants::FullHeightCops.contains(cop.Component()) &&
           ((wall.ComponentType() == ComponentType::WallB && standsAt(BSubPositions)) ||
            (wall.ComponentType() == ComponentType::WallD && standsAt(DSubPositions)));
}

Placements FullHeightCopTrims(const VerticalTrims& trims, const Design& design, const MeshDefinition& cop,
                              const ImportedBounds& importedBounds)
{
    // The lookup cuts the COP's positions down to the first, and that change stays in the shared
    // visualization after the call. The wall test in the caller has already run on the full list.
    const TransformationPtr placement = GetTransformation(*cop.componentVisualization, design);
    // A missing placement, a refused one and one without a scene position all end up as an empty
    // optional and take the same error path.
    const std::optional<QVector3D> position =
        placement && !placement->refused ? placement->ScenePosition() : std::nullopt;
    if (!position) {
        Log::Error(u"COP position has no value to place vertical lists"_s);
        return {};
    }
    // The COP's z is counted along the wall from the right corner: with the corner at -0.7 and z
    // at 0.5, the middle lies at -0.2.
    const QVector3D middle = trims.rightCorner + QVector3D(position->z(), 0, 0);
    // The overlap is shared by both sides. A COP 0.30 wide gives (0.30 - 0.02) / 2 = 0.14, so each
    // trim sits 0.01 inside the COP's edge.
    const QVector3D halfWidth((importedBounds(cop.Name()).Size().z() - CopTrimOverlap) / 2, 0, 0);
    return {{ScenePiece::FullHeightCopLeftTrim, trims.At(middle - halfWidth)},
            {ScenePiece::FullHeightCopRightTrim, trims.At(middle + halfWidth)}};
}

} // namespace

Placements GetHorizontalPanelGapPlacements(const Design& design, const QString& listComponent,
                                           const MeshDefinition& wallDefinition, bool forced)
{
    // The paneling test also guards the finish lookup, which is skipped for walls with vertical
    // panels.
    if (!HasHorizontalPaneling() || !TrimKind{listComponent, forced}.Suits(WallTakesList(wallDefinition)))
        return {};

    const Graphics::Bounds& car = CarBounds(design);
    const PosRotScale trim = HorizontalTrim(car, wallDefinition.ComponentType());
    const auto at = [&](float height) {
        return PosRotScale{trim.position + QVector3D(0, height, 0), trim.rotation, trim.scale};
    };
    // The trims mark the upper edges of the first three panel rows, at 0.6, 1.2 and 1.8 metres.
    Placements placements{
        {ScenePiece::LowerHorizontalTrim, at(PanelSizes::HorizontalPanelHeight)},
        {ScenePiece::MiddleHorizontalTrim, at(2 * PanelSizes::HorizontalPanelHeight)},
        {ScenePiece::UpperHorizontalTrim, at(3 * PanelSizes::HorizontalPanelHeight)},
    };
    if (IsAddOnDeco()) {
        placements[ScenePiece::SkirtingHorizontalTrim] = at(DataConstants::skirtingHeight);
        // Uses the top of the car's bounds rather than their height, as the other heights are also
        // plain y values.
        placements[ScenePiece::CeilingHorizontalTrim] = at(car.max.y());
    }
    return placements;
}

Placements GetVerticalPanelGapPlacements(const Design& design, const QString& listComponent,
                                         const MeshDefinition& wallDefinition, const MeshDefinition* copDefinition,
                                         bool forced, const ImportedBounds& importedBounds)
{
    const TrimKind kind{listComponent, forced};
    const VerticalTrims trims(design, wallDefinition);
    // Split walls are judged panel by panel and leave here, so neither the Homelift exclusion nor
    // the COP trims below reach them.
    if (!wallDefinition.partDefinitions.empty())
        return SplitWallTrims(trims, wallDefinition, kind);
    // Homelift is excluded even when the trims are forced, because forcing only affects Suits.
    if (design.Product() == DataConstants::ProductId::Homelift || !kind.Suits(WallTakesList(wallDefinition)))
        return {};

    Placements placements = WholeWallTrims(trims);
    // The pointer is tested before it is dereferenced, so a null COP just means that no COP trims
    // are added.
    if (IsAddOnDeco() && copDefinition && IsFullHeightCopIn(wallDefinition, *copDefinition))
        placements.merge(FullHeightCopTrims(trims, design, *copDefinition, importedBounds));
    return placements;
}

Placements GetPanelGapPlacements(const Design& design, const QString& listComponent,
                                 const MeshDefinition& wallDefinition, const MeshDefinition* copDefinition, bool forced,
                                 const ImportedBounds& importedBounds)
{
    Placements placements =
        GetVerticalPanelGapPlacements(design, listComponent, wallDefinition, copDefinition, forced, importedBounds);
    placements.merge(GetHorizontalPanelGapPlacements(design, listComponent, wallDefinition, forced));
    return placements;
}

} // namespace Helvard::Data::Rules
