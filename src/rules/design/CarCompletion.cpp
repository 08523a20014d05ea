/*
 * Brings the doors, the back wall and the laminate list of a design into line with its car type
 * and wall finishes. AddCorrectDoorsToDesign first replaces an A door that the rules reject, then
 * lets the car type decide which walls and doors are removed or added.
 * AddCorrectLaminateListToDesign collects the finishes on the walls, asks for the list of each and
 * stores the one that wins. It reads the walls as they stand, so it must run after the doors have
 * been fitted for a new back wall to count.
 */
#include "rules/design/DesignCompletion.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/design/DesignLookups.h"
#include "rules/design/OptionRules.h"

namespace Helvard::Data::Rules {

using DesignLookups::RequireChoice;
namespace ComponentType = DataConstants::ComponentType;
namespace GapAndTrim = DataConstants::GapAndTrim;

namespace {

constexpr bool Silent = true;

ComponentVisualizationPtr NewChoice(const QString& component, const QString& type, const QString& finish)
{
    return std::make_shared<ComponentVisualization>(component, type, finish);
}

// Takes the first door in the product's order that the rules accept. When none is accepted, the
// rejected door stays.
void ReplaceRejectedDoor(Design& design, const Product& product)
{
    const auto isValid = [](const QString& doorId) {
        // The rule is asked about the data store's current design and selected product, so the
        // answer fits `design` only while it is that design.
        return Controllers::RulesController::Instance().EvaluateDoorValidity(DataStore::Instance(), doorId);
    };
    const ComponentVisualization& door = RequireChoice(design, ComponentType::DoorA);
    if (isValid(door.component))
        return;
    for (const GenericComponent& option : product.GetComponentsDataComponentsOfType(ComponentType::DoorA)) {
        if (isValid(option.id)) {
            Log::Info(u"Found alternative door: %1"_s.arg(option.id));
            // The finish is read from `door` before the call replaces that choice; do not use
            // `door` after it.
            design.ReplaceComponentsOfType(ComponentType::DoorA,
                                           NewChoice(option.id, ComponentType::DoorA, door.Finish()));
            return;
        }
    }
}

void FitBackWall(Design& design, const Product& product)
{
    // A wall that is already there keeps its component and finish, so a second run changes
    // nothing.
    if (!design.HasComponentOfType(ComponentType::WallC)) {
        const FinishPtr finish =
            product.GetDefaultFinish(product.GetDefaultComponent(ComponentType::WallC, design), design);
        // A product without a default finish for this wall still gets the wall, with NoFinish.
        const QString& finishId = finish ? finish->id : DataConstants::Finish::NoFinish;
        design.AddComponent(NewChoice(DataConstants::Components::WallCComponent, ComponentType::WallC, finishId),
                            Silent);
    }
    design.RemoveComponentsOfType(ComponentType::DoorC);
}

void FitBackDoor(Design& design)
{
    design.RemoveComponentsOfType(ComponentType::WallC);
    if (design.HasComponentOfType(ComponentType::DoorC))
        return;
    // A copy, because changing the type of the original would turn the A door itself into the C
    // door. ReplaceRejectedDoor has already run, so a replaced door is the one copied.
    const ComponentVisualizationPtr door = RequireChoice(design, ComponentType::DoorA).CreateCopy();
    door->componentType = ComponentType::DoorC;
    design.AddComponent(door, Silent);
}

void FitDiagonalDoors(Design& design)
{
    // Copied out before the loop below removes the A door, since both new doors take this finish.
    const QString finish = RequireChoice(design, ComponentType::DoorA).Finish();
    RequireChoice(design, ComponentType::WallA).finish = RequireChoice(design, ComponentType::COP).Finish();
    // Existing doors go even if they are diagonal already, so a second run does not add them
    // twice.
    for (const QString& type : {ComponentType::WallC, ComponentType::DoorA, ComponentType::DoorC})
        design.RemoveComponentsOfType(type);
    design.AddComponent(NewChoice(DataConstants::Components::DiagonalADoor, ComponentType::DoorA, finish), Silent);
    design.AddComponent(NewChoice(DataConstants::Components::DiagonalCDoor, ComponentType::DoorC, finish), Silent);
}

/// The distinct finishes that the side and back walls show, panel by panel.
QStringList WallFinishes(const Design& design)
{
    const Design::Choices walls =
        design.TryGetComponentsOfTypes({ComponentType::WallB, ComponentType::WallC, ComponentType::WallD});
    if (walls.empty())
        Log::Error(u"Could not find any walls!"_s);
    QStringList finishes;
    for (const ComponentVisualizationPtr& wall : walls) {
        // The wall's own finish counts only when it has no parts. A plain wall in F1 and a wall
        // with panels in F1 and F2 give F1 and F2.
        if (wall->parts.empty())
            finishes.append(wall->Finish());
        for (const PartPtr& part : wall->parts)
            finishes.append(part->finish);
    }
    // ChooseList counts finishes, not panels, so two walls in the same LL3 finish must count once.
    finishes.removeDuplicates();
    return finishes;
}

/// Empty when every joint stays open.
QString ChooseList(const QStringList& finishes, const Product& product)
{
    // One entry for each finish, with repeated lists kept because LL3 is counted below.
    QStringList lists;
    for (const QString& finish : finishes)
        lists.append(GetListForFinish(finish, product));
    // LL1 goes before LL2 whatever the order of the finishes: LL3, LL2, LL1 gives LL1, and LL3,
    // LL2 gives LL2.
    for (const QString& list : {GapAndTrim::LL1, GapAndTrim::LL2}) {
        if (lists.contains(list))
            return list;
    }
    // LL3 only suits a car in which a single finish asks for it.
    switch (lists.count(GapAndTrim::LL3)) {
    // No finish asked for a list, as when every answer is "GAP" or there are no walls.
    case 0: return {};
    case 1: return GapAndTrim::LL3;
    // Two different finishes that both ask for LL3 end up with LL1.
    default: return GapAndTrim::LL1;
    }
}

} // namespace

void AddCorrectDoorsToDesign(Design& design, const Product& product)
{
    // Must come before the branches: FitBackDoor copies the A door and FitDiagonalDoors takes over
    // its finish.
    ReplaceRejectedDoor(design, product);

    if (design.carType == DataConstants::CarType::Glass)
        design.RemoveComponentsOfType(ComponentType::DoorC);
    else if (design.carType == DataConstants::CarType::Single)
        FitBackWall(design, product);
    else if (design.carType == DataConstants::CarType::TTC)
        FitBackDoor(design);
    else if (design.carType == DataConstants::CarType::TTCDiagonal)
        FitDiagonalDoors(design);
    else
        Log::Error(u"Unknown car type %1"_s.arg(design.carType));
}

void AddCorrectLaminateListToDesign(Design& design, const Product& product)
{
    // Leaves before the removal below, so a list already in a design of these products stays.
    if (DataConstants::ProductId::SelectableListProducts.contains(product.id))
        return;
    // Removed before the new list is known, so that walls that need no list leave the design
    // without one, and an old list never stays beside a new one.
    design.RemoveComponentsOfType(ComponentType::LaminateList);

    const QString list = ChooseList(WallFinishes(design), product);
    if (list.isEmpty())
        return;
    const ComponentVisualizationPtr choice = NewChoice(list, ComponentType::LaminateList, list);
    choice->ChangePositions(DataConstants::TransformPosition::MainWallPositions);
    design.AddComponent(choice, Silent);
}

} // namespace Helvard::Data::Rules
