/*
 * Decides which walls or panels a picked finish goes to and applies it to the design. ApplyFinish
 * first asks for whole-wall targets; if there are none, the wall is divided and the selected
 * panels get the finish, with special treatment for home lifts. It returns the selection that
 * holds afterwards, which can differ from the one passed in. Wall and panel types are linked by
 * the table in GetStructureTypes, and the design is changed through WallChanges.
 */
#include "ui/editing/walls/tabbed/TabbedWallRules.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "ui/editing/walls/WallChanges.h"

#include <algorithm>
#include <map>

namespace Helvard::UI::TabbedWallRules {

using namespace Data;
using namespace DataConstants::ComponentType::WallStructure;
using DataConstants::ComponentType::WallB;
using DataConstants::ComponentType::WallC;
using DataConstants::ComponentType::WallD;
using enum WallPanelSelection;
namespace ProductId = DataConstants::ProductId;

namespace {

bool IsLaminate(const QStringList& materials)
{
    return materials.contains(DataConstants::Materials::Laminate) ||
           materials.contains(DataConstants::Materials::CustomLaminate);
}

bool HasLaminatePanel(const Design& design, const Product& product, const QString& wall)
{
    // False when the wall has no component or no panels; a panel whose finish the product does not
    // know counts as not laminate.
    const ComponentVisualizationPtr choice = design.TryGetComponentOfType(wall);
    return choice && std::ranges::any_of(choice->parts, [&](const PartPtr& panel) {
               const FinishPtr finish = product.FindFinish(panel->finish);
               return finish && IsLaminate(finish->materials);
           });
}

/// The walls that get the finish as a whole; none when it goes to panels.
QStringList WholeWallTargets(const Design& design, const Product& product, const QString& wall,
                             WallPanelSelection selection)
{
    // On a home lift, WallC is finished whole whatever the selection; the other walls only when
    // Undivided.
    if (IsHomeLift(product))
        return wall == WallC || selection == Undivided ? QStringList{wall} : QStringList();
    // Tested before the selection, so these products get both side walls even when a panel
    // selection is passed.
    if (ChangesBothSideWalls(product, design, wall))
        return {WallB, WallD};
    if (selection != Undivided && product.id != ProductId::Altavo300)
        return {};
    // Without a wall selector the pick covers all three walls, whichever wall was passed.
    return product.wallEditor.wallSelector ? QStringList{wall} : QStringList{WallB, WallC, WallD};
}

/// Laminate is never mixed with another material on a wall of a home lift.
WallPanelSelection FinishHomeLiftPanels(Design& design, const Product& product, const QString& wall,
                                        WallPanelSelection selection, const ComponentDataFinish& finish)
{
    // Two values are kept apart: changed is what gets the finish now, selection is what the caller
    // continues with. Picking laminate with HomeliftLeft covers all panels and returns All.
    // Picking another material over laminate also covers all panels, but returns HomeliftLeft.
    WallPanelSelection changed = selection;
    if (IsLaminate(finish.materials)) {
        Log::Info(u"Laminate override for homelift"_s);
        selection = changed = All;
    } else if (HasLaminatePanel(design, product, wall)) {
        Log::Info(u"Replaced homelift laminates with current target"_s);
        changed = All;
    }
    WallChanges::FinishPanels(design, wall, GetStructureTypes(wall, changed), finish.id);
    return selection;
}

WallPanelSelection FinishWallsOrPanels(Design& design, const Product& product, const QString& wall,
                                       const QStringList& wholeWalls, WallPanelSelection selection,
                                       const ComponentDataFinish& finish)
{
    if (!wholeWalls.isEmpty()) {
        WallChanges::FinishWalls(design, wholeWalls, finish.id);
        return Undivided;
    }
    // The list of whole walls is empty only for a selection other than Undivided, so this divides
    // the wall before its panels are finished.
    PreparePanels(design, wall, selection);
    if (IsHomeLift(product))
        return FinishHomeLiftPanels(design, product, wall, selection, finish);
    WallChanges::FinishPanels(design, wall, GetStructureTypes(wall, selection), finish.id);
    return selection;
}

} // namespace

bool IsHomeLift(const Product& product)
{
    return product.id == ProductId::Homelift;
}

bool ShouldUsePaneling(const IDataContext& dataContext, const QString& targetWall)
{
    using namespace DataConstants::CarShape;
    const Product& product = Require(dataContext.SelectedProduct(), "product");
    if (!product.wallEditor.mixableWallFinishes)
        return false;
    if (IsHomeLift(product))
        return targetWall != WallC;
    // Side walls need the wide car shape. For WallC the answer is known without it, so no current
    // design is required then.
    return targetWall == WallC ||
           GetShapeKey(Require(dataContext.CurrentDesign(), "design").carShape) == ShapeKey::WIDE;
}

// Never true for WallC or for a car type in TTCTypes.
bool ChangesBothSideWalls(const Product& product, const Design& design, const QString& wall)
{
    return wall != WallC && ProductId::ModernizationProducts.contains(product.id) &&
           !DataConstants::CarType::TTCTypes.contains(design.carType);
}

QStringList GetStructureTypes(const QString& wall, WallPanelSelection selection)
{
    struct ByWall {
        QStringList b, c, d;
    };
    // Every selection needs an entry, since at() throws for a missing one. The home lift halves
    // are uneven and swap between the side walls: HomeliftLeft is B1 alone on WallB, but D1 and DX
    // on WallD. Their WallC lists are empty because that wall is finished whole.
    static const std::map<WallPanelSelection, ByWall> Panels{
        {Undivided, {}},
        {All, {{B1, BX, B2}, {C1, CX, C2}, {D1, DX, D2}}},
        {Left, {{B1}, {C1}, {D1}}},
        {Center, {{BX}, {CX}, {DX}}},
        {Right, {{B2}, {C2}, {D2}}},
        {Sides, {{B1, B2}, {C1, C2}, {D1, D2}}},
        {HomeliftLeft, {{B1}, {}, {D1, DX}}},
        {HomeliftRight, {{BX, B2}, {}, {D2}}},
    };
    const ByWall& panels = Panels.at(selection);
    return wall == WallB ? panels.b : wall == WallC ? panels.c : wall == WallD ? panels.d : QStringList();
}

void PreparePanels(Design& design, const QString& wall, WallPanelSelection selection)
{
    // Divides into the full set of panels, not just the selected ones, so the rest of the wall
    // keeps panels of its own.
    if (selection != Undivided)
        WallChanges::Divide(design, wall, GetStructureTypes(wall, All));
}

WallPanelSelection ApplyFinish(Design& design, const Product& product, const QString& wall,
                               WallPanelSelection selection, const ComponentDataFinish& finish)
{
    const QStringList wholeWalls = WholeWallTargets(design, product, wall, selection);
    const WallPanelSelection next = FinishWallsOrPanels(design, product, wall, wholeWalls, selection, finish);
    // The second test catches picks made on a side wall that also cover WallC, as when there is no
    // wall selector. The frame is fitted after the finish is in place.
    if (wall == WallC || wholeWalls.contains(WallC))
        WallChanges::FitGlassFrame(design, product, u""_s);
    return next;
}

} // namespace Helvard::UI::TabbedWallRules
