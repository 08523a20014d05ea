/*
 * Works out by subtraction where a COP model may stand: GetValidPositions joins the exclusion
 * lists for paneling, car shape, doors, product and mirrors, and strikes them from
 * COPSubPositions. The preferred positions are found separately, mainly from the car shape, and
 * are not checked against the exclusions. RulesMatchCopPreference brings the two together. The
 * results are worked out afresh from the design on each call, so they must be asked for again once
 * the design changes.
 */
#include "rules/design/CopPositionCompatiblity.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"
#include "rules/design/DesignLookups.h"

#include <algorithm>

namespace Helvard::Data::Rules::CopPositionCompatiblity {

using namespace DataConstants::TransformPosition;
using DataConstants::CarShape::GetShapeKey;
using DataConstants::CarShape::ShapeKey;
using DesignLookups::IsThroughCar;
namespace ComponentType = DataConstants::ComponentType;
namespace ProductId = DataConstants::ProductId;

namespace {

/// The models that a paneled wall B keeps off the door walls and the panels.
const QStringList PanelingRestrictedModels{u"WQL330PH"_s,   u"WQL220PH"_s,         u"WQND20"_s,
                                           u"WQPD23"_s,     u"WQP143PH"_s,         u"WQP286"_s,
                                           u"WQL330HOME"_s, u"WQL330HOME_TOUCH"_s, u"cop-none"_s};
// Singled out in wide cars, where they lose the back door and side wall positions. In other shapes
// they follow the same rule as the rest of the models.
const QStringList SwingModels{u"WQL330SWING"_s, u"WQN660SWING"_s};
/// Like the swing models, these fit beside the door of a wide car.
const QStringList FullHeightModels{u"WQL330FH"_s, u"WQL330FH_ST"_s, u"WQL330FH_Touchless"_s,
                                   u"WQL220FH"_s, u"WQN660SWING"_s, u"cop-none"_s};

// A wall B with at least one part of whatever kind counts as paneled.
bool HasPaneledWallB(const Design& design)
{
    const ComponentVisualizationPtr wall = design.TryGetComponentOfType(ComponentType::WallB);
    return wall && !wall->parts.empty();
}

bool IsEnaProduct(const Design& design)
{
    return ProductId::EnaProducts.contains(design.Product());
}

QStringList BackDoorPositions(const Design& design)
{
    return IsThroughCar(design) ? CDoorSubPositions : QStringList();
}

QStringList ExcludedByPaneling(const QString& copId, const Design& design)
{
    if (!HasPaneledWallB(design) || !PanelingRestrictedModels.contains(copId))
        return {};
    const bool isHomelift = design.Product() == ProductId::Homelift;
    // The Homelift list does not name D1, the position that GetPreferredPositions gives for
    // HOMELIFT_9_12_24.
    return ADoorSubPositions + BackDoorPositions(design) +
           (isHomelift ? BSubPositions + QStringList{D2, DX} : SideWallPositions);
}

QStringList ExcludedByShape(const QString& copId, const Design& design)
{
    const bool isWide = GetShapeKey(design.carShape) == ShapeKey::WIDE;
    // This has to come before the full-height test: WQN660SWING is in both lists, and that test
    // would exclude nothing for it.
    if (isWide && SwingModels.contains(copId))
        return BackDoorPositions(design) + SideWallPositions;
    const bool fitsBesideDoor = IsEnaProduct(design) || (isWide && FullHeightModels.contains(copId));
    return fitsBesideDoor ? QStringList() : DoorSubPositions;
}

// A2 goes only when an Ena product has a diagonal A door. A design without doors is logged and
// then loses nothing here, as the count is zero.
QStringList ExcludedByDoors(const Design& design)
{
    const Design::Choices doors = design.TryGetComponentsOfTypes(ComponentType::DoorComponentTypes);
    if (doors.empty())
        Log::Error(u"NO DOORS IN DESIGN!"_s);
    const bool opensLeft =
        std::ranges::count(doors, DataConstants::Components::DiagonalADoor, &ComponentVisualization::component) > 0;
    return opensLeft && IsEnaProduct(design) ? QStringList{A2} : QStringList();
}

QStringList ExcludedByProduct(const Design& design)
{
    const QString& product = design.Product();
    // The Ena products return first, so none of the later cases applies to them. A Homelift
    // through car then loses four positions, and a Homelift that is no through car falls to the
    // last case and loses only BX and DX.
    if (IsEnaProduct(design))
        return SideWallPositions + CDoorSubPositions;
    if (product == ProductId::Homelift && IsThroughCar(design))
        return {BX, DX, B1, D2};
    const bool cornersOnly =
        product == ProductId::Homelift || product == ProductId::Cirrel ||
        (ProductId::CopB1B2Products.contains(product) && ProductId::CopB1B2ProductsChina.contains(product));
    return cornersOnly ? QStringList{BX, DX} : QStringList();
}

QStringList ExcludedByMirrors(const Design& design)
{
    const QString deco = DesignLookups::ComponentOf(design, ComponentType::DecoPackage);
    return DataConstants::DecoPackage::SideWallMirrors.contains(deco) ? QStringList{B1, D2} : QStringList();
}

QStringList PreferredInWideCar(const Design& design)
{
    // Answered before the product is looked up, so a paneled wide car cannot run into the Failure
    // that RequireProductOf throws for a product that is not loaded.
    if (HasPaneledWallB(design))
        return {A1};
    if (DesignLookups::RequireProductOf(design).businessSpecification.market == DataConstants::Market::EMEA)
        return {B2};
    return {A1, B2};
}

} // namespace

QStringList GetValidPositions(const QString& copId, const Design& design)
{
    const QStringList excluded = ExcludedByPaneling(copId, design) + ExcludedByShape(copId, design) +
                                 ExcludedByDoors(design) + ExcludedByProduct(design) + ExcludedByMirrors(design);
    // Filtering a copy of the full list keeps its order, which decides the match in
    // RulesMatchCopPreference. A position that several rules exclude does no harm, as the
    // exclusions are only searched.
    QStringList positions = COPSubPositions;
    positions.removeIf([&](const QString& position) { return excluded.contains(position); });
    return positions;
}

QStringList GetPreferredPositions(const QString& /*copId*/, const Design& design)
{
    switch (GetShapeKey(design.carShape)) {
    case ShapeKey::WIDE: return PreferredInWideCar(design);
    case ShapeKey::HOMELIFT_9_12_24:
    case ShapeKey::INDIA_11_10_22:
    case ShapeKey::INDIA_11_20_22:
    case ShapeKey::INDIA_16_13_22: return {D1};
    case ShapeKey::CIRREL_11_10_21: return {B1};
    case ShapeKey::WIDE_ENA_19_16_24:
    case ShapeKey::WIDE_ENA_20_13_24:
    case ShapeKey::ENA_17_25_24_4500HMC: return {A1, B2};
    default: return {B2};
    }
}

std::optional<QString> RulesMatchCopPreference(const QString& copId, const Design& design)
{
    const QStringList valid = GetValidPositions(copId, design);
    if (valid.isEmpty())
        Log::Info(u"No valid positions for %1"_s.arg(copId));
    // The order of the valid positions decides, not that of the preferences: if B2 came before A1
    // among the valid ones, the preferences A1, B2 would give B2. The preferences are worked out
    // even when nothing is valid, so a wide car may still throw here.
    const auto match = std::ranges::find_first_of(valid, GetPreferredPositions(copId, design));
    return match == valid.end() ? std::nullopt : std::optional(*match);
}

} // namespace Helvard::Data::Rules::CopPositionCompatiblity
