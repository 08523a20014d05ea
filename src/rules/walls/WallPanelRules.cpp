/*
 * Works out how a wall may be divided into panels and which walls a finish applies to. The
 * selected component, the car shape and the product's wall editor settings decide the extra
 * feature, the panel count and the options; a chosen option is then translated into part ids for
 * the selected wall. The wall type functions at the end read the global DataStore, while the
 * others take a data context.
 */
#include "rules/UiRules.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "rules/design/DesignLookups.h"

#include <array>

namespace Helvard::Data::UiRules::Wall {

using namespace DesignLookups;
namespace CarShape = DataConstants::CarShape;
namespace ComponentType = DataConstants::ComponentType;

namespace {

bool EditsBackWall(const IDataContext& dataContext)
{
    return dataContext.SelectedComponentType() == ComponentType::WallC;
}

bool EditsSideWall(const IDataContext& dataContext)
{
    const QString& type = dataContext.SelectedComponentType();
    return type == ComponentType::WallB || type == ComponentType::WallD;
}

bool IsHomelift(const IDataContext& dataContext)
{
    return RequireSelectedProduct(dataContext).id == DataConstants::ProductId::Homelift;
}

// Side walls need a homelift or a wide shape; the back wall needs a shape outside the 1100 width
// group. Any other selected component falls through to false.
bool CanBePaneled(const IDataContext& dataContext)
{
    const QString& shape = RequireCurrentDesign(dataContext).carShape;
    if (EditsSideWall(dataContext))
        return IsHomelift(dataContext) || CarShape::GetShapeKey(shape) == CarShape::ShapeKey::WIDE;
    return EditsBackWall(dataContext) && !CarShape::Width1100().HasShape(shape);
}

struct CoveredPanels {
    QStringList wallB{};
    QStringList wallC{};
    QStringList wallD{};
};

// One selection names the parts on all three walls, and GetPartIdsForWall keeps the list of the
// selected one. Left is B1 and D1 on the side walls but C2 on the back wall, where Right is C1.
CoveredPanels PanelsCoveredBy(WallPanelSelection selection)
{
    using namespace ComponentType::WallStructure;
    switch (selection) {
    case WallPanelSelection::All: return {{B1, BX, B2}, {C1, CX, C2}, {D1, DX, D2}};
    case WallPanelSelection::Left: return {{B1}, {C2}, {D1}};
    case WallPanelSelection::Center: return {{BX}, {CX}, {DX}};
    case WallPanelSelection::Right: return {{B2}, {C1}, {D2}};
    case WallPanelSelection::Sides: return {{B2}, {C1, C2}, {D1, D2}};
    case WallPanelSelection::HomeliftLeft: return {{B1}, {}, {D1}};
    // A homelift side wall has two halves, so the middle part goes with the second: B1 on one
    // side, BX and B2 on the other.
    case WallPanelSelection::HomeliftRight: return {{BX, B2}, {}, {DX, D2}};
    case WallPanelSelection::Undivided: break;
    }
    return {};
}

} // namespace

QString ToString(WallExtraFeature feature)
{
    static const std::array Names{u"None"_s, u"DecoPackage"_s, u"Paneling"_s};
    return Names.at(static_cast<std::size_t>(feature));
}

QString ToString(WallPanelSelection selection)
{
    static const std::array Names{u"Undivided"_s, u"All"_s,   u"Left"_s,         u"Center"_s,
                                  u"Right"_s,     u"Sides"_s, u"HomeliftLeft"_s, u"HomeliftRight"_s};
    return Names.at(static_cast<std::size_t>(selection));
}

WallExtraFeature GetWallExtraFeature(const IDataContext& dataContext)
{
    const Product& product = RequireSelectedProduct(dataContext);
    if (product.wallEditor.mixableWallFinishes) {
        // Returns before the deco package test below, so a mixable product of this market gets no
        // extra feature even with decorative mirrors.
        if (product.businessSpecification.market == DataConstants::Market::India)
            return WallExtraFeature::None;
        if (CanBePaneled(dataContext))
            return WallExtraFeature::Paneling;
    }
    // Also reached by mixable products whose wall cannot be paneled: a back wall in the 1100 width
    // group still gets the deco package if the product has decorative mirrors.
    return product.wallEditor.decorativeMirrors && EditsBackWall(dataContext) ? WallExtraFeature::DecoPackage
                                                                              : WallExtraFeature::None;
}

int GetNumberOfEditablePanels(const IDataContext& dataContext)
{
    if (!RequireSelectedProduct(dataContext).wallEditor.mixableWallFinishes)
        return 0;
    if (!IsHomelift(dataContext))
        return 3;
    // The 2 matches the two homelift options of GetWallPanelOptions; the homelift back wall stays
    // undivided, as both options cover no part of it.
    return EditsBackWall(dataContext) ? 0 : 2;
}

std::vector<WallPanelSelection> GetWallPanelOptions(const IDataContext& dataContext)
{
    using enum WallPanelSelection;
    if (IsHomelift(dataContext))
        return {HomeliftLeft, HomeliftRight};
    if (EditsBackWall(dataContext))
        return {All, Center, Sides};
    return {Left, Center, Right};
}

QStringList GetPartIdsForWall(const IDataContext& dataContext, WallPanelSelection selection)
{
    const CoveredPanels panels = PanelsCoveredBy(selection);
    const QString& type = dataContext.SelectedComponentType();
    if (type == ComponentType::WallB)
        return panels.wallB;
    if (type == ComponentType::WallC)
        return panels.wallC;
    // A component that is none of the three walls has no parts. For Center, wall B gives BX and
    // wall D gives DX.
    return type == ComponentType::WallD ? panels.wallD : QStringList();
}

WallTypeRule GetWallTypeRule()
{
    const DataStore& store = DataStore::Instance();
    const Product& product = RequireSelectedProduct(store);
    // Tested before the wall selector, so it wins for these products whether or not they let walls
    // be chosen one by one.
    if (DataConstants::ProductId::ModernizationProducts.contains(product.id) &&
        RequireCurrentDesign(store).carType != DataConstants::CarType::TTC && !EditsBackWall(store))
        return WallTypeRule::ModernizationSideWallNonTTC;
    return product.wallEditor.wallSelector ? WallTypeRule::Default : WallTypeRule::NonSeparateWalls;
}

QStringList GetTargetWallTypes()
{
    switch (GetWallTypeRule()) {
    case WallTypeRule::NonSeparateWalls: return {ComponentType::WallB, ComponentType::WallC, ComponentType::WallD};
    case WallTypeRule::ModernizationSideWallNonTTC: return {ComponentType::WallB, ComponentType::WallD};
    case WallTypeRule::Default: break;
    }
    // Only the default rule gets here, and the finish then goes to the selected component alone.
    return {DataStore::Instance().SelectedComponentType()};
}

} // namespace Helvard::Data::UiRules::Wall
