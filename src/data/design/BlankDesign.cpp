/*
 * Builds the blank design from which a user starts a custom one for a given product. It first lays
 * down a fixed set of unfinished components, then adapts them to the product: car shape and type,
 * door, decoration package, skirting and last the COP position. The later steps search or extend
 * the component list and put the half-built design to the product and the rules, so their order
 * matters. Where the product or the rules give no answer, the step logs or leaves the default, and
 * a design still comes out.
 */
#include "data/design/Design.h"

#include "data/IDesignRules.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <utility>

namespace Helvard::Data {
namespace {

namespace Ids = DataConstants::Components;
namespace Position = DataConstants::TransformPosition;
namespace Type = DataConstants::ComponentType;

ComponentVisualizationPtr Unfinished(const QString& component, const QString& type)
{
    return std::make_shared<ComponentVisualization>(component, type, DataConstants::Finish::NoFinish);
}

/// Empty, after an error line, when the product offers none.
template <typename Option>
QString FirstEnabledId(const std::vector<Option>& options, const QString& kind, const Product& product)
{
    // Takes the first option that is not disabled, so the order of the product's list decides:
    // with the first disabled and two more enabled, the second wins.
    const auto option = std::ranges::find(options, false, &Option::disabled);
    if (option != options.end())
        return option->id;
    Log::Error(u"Product %1 offers no %2 for a blank design"_s.arg(product.id, kind));
    return {};
}

void ChooseDoor(Design& design, const Product& product)
{
    // When the product offers no enabled door, the "1C" from GetDefaultComponents stays.
    const QString door = FirstEnabledId(product.componentsData.doors.solutions, u"door"_s, product);
    if (!door.isEmpty())
        design.ReplaceComponentsOfType(Type::DoorA, Unfinished(door, Type::DoorA));
}

void AddMandatorySkirting(Design& design, const Product& product)
{
    // Both defaults are looked up for the design as it stands, so the car shape, car type and door
    // have to be chosen before this.
    const ComponentPtr skirting = product.GetDefaultComponent(Type::Skirting, design);
    if (!skirting)
        return;
    ComponentVisualizationPtr choice = Unfinished(skirting->id, skirting->type);
    // Without a default finish the skirting keeps NoFinish and is added all the same.
    if (const FinishPtr finish = product.GetDefaultFinish(skirting, design))
        choice->finish = finish->id;
    design.AddComponent(std::move(choice), true);
    Log::Warning(u"Added mandatory skirting to empty design"_s);
}

/// A rule that cannot be answered rules out no position: the blank design, and with it every card of the theme
/// screen, must not depend on it.
QStringList InvalidCopPositions(const Design& design, const Product& product)
{
    try {
        return IDesignRules::Current().GetInvalidCOPPositions(design, product);
    } catch (const Failure& failure) {
        Log::Error(u"Placing the blank COP of %1 without the rules: %2"_s.arg(product.id, failure.Message()));
        return {};
    }
}

void PlaceCop(Design& design, const Product& product)
{
    const QStringList invalid = InvalidCopPositions(design, product);
    // The preferred positions are tried before the sub-positions, and the first one not ruled out
    // is taken. An empty invalid list therefore gives the first preferred position.
    for (const QString& position : Position::PreferredCOPPositions + Position::COPSubPositions) {
        if (!invalid.contains(position)) {
            // The result is used without a null check: the design must still hold the NoCop choice
            // that GetDefaultComponents put there.
            design.TryGetComponent(Ids::NoCop)->ChangePositions({position});
            return;
        }
    }
    // Reached only when every position is ruled out; the COP then stays in the design with its
    // positions unchanged.
    Log::Error(u"No valid positions found for blank cop"_s);
}

} // namespace

Design::Choices Design::GetDefaultComponents()
{
    // Makes new objects on each call, so changing the COP position or a finish in one blank design
    // leaves the others alone.
    return {Unfinished(Ids::WallBComponent, Type::WallB),
            Unfinished(Ids::WallCComponent, Type::WallC),
            Unfinished(Ids::WallDComponent, Type::WallD),
            Unfinished(Ids::WallAComponent, Type::WallA),
            Unfinished(Ids::Floor, Type::Floor),
            Unfinished(u"1C"_s, Type::DoorA),
            Unfinished(u"5FRAME"_s, Type::LandingFrame),
            Unfinished(Ids::NoCeiling, Type::Ceiling),
            Unfinished(Ids::NoCop, Type::COP),
            Unfinished(u"LANDING_FLOOR"_s, Type::LandingFloor),
            Unfinished(u"LANDING_WALL"_s, Type::LandingWall),
            Unfinished(u"LANDING_CEILING"_s, Type::LandingCeiling)};
}

DesignPtr Design::CreateEmptyDesign(const Data::Product& source)
{
    auto design = std::make_shared<Design>();
    design->id = EmptyDesignId;
    design->baselineId = EmptyDesignId;
    design->name = u"ui-mobile-custom-design-default-name"_s;
    // The name is itself a translation key, so both fields hold the same text.
    design->translationKey = design->name;
    design->theme = u""_s;
    design->product = source.id;
    // Must come before the steps below: ChooseDoor replaces an entry of this list and PlaceCop
    // looks one up in it.
    design->components = GetDefaultComponents();
    design->isCustomDesign = true;
    design->isBlankDesign = true;
    design->carShape = FirstEnabledId(source.componentsData.carshapes, u"car shape"_s, source);
    design->carType = FirstEnabledId(source.componentsData.cartypes, u"car type"_s, source);
    design->panelOrientation = DataConstants::VerticalPaneling;

    ChooseDoor(*design, source);
    if (source.wallEditor.decorativeMirrors)
        design->AddComponent(Unfinished(DataConstants::DecoPackage::Deco0, Type::DecoPackage), true);
    if (source.extraFeatures.contains(DataConstants::ExtraFeatures::SkirtingMandatory))
        AddMandatorySkirting(*design, source);
    // Comes last so that the position rules see the design with its door, decoration package and
    // skirting.
    PlaceCop(*design, source);
    return design;
}

} // namespace Helvard::Data
