/*
 * Collects the finishes that the tabs offer, starting from the wall materials of the product. They
 * are filtered for the wall first, then cut down for ENA cars, and with deco packages the
 * decorative glass is finally split off into two entries of its own. The custom material is built
 * separately and passes through none of these steps.
 */
#include "ui/editing/walls/tabbed/WallTabContents.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "rules/UiRules.h"
#include "ui/editing/walls/WallChanges.h"

#include <algorithm>

namespace Helvard::UI {

using namespace Data;
using DataConstants::ComponentCategories::FullMirrorCategory;
namespace Materials = DataConstants::Materials;

namespace {

void RemoveGlassForEna(std::vector<GenericComponent>& materials, const QString& wall)
{
    const auto glass = std::ranges::find(materials, Materials::Glass, &GenericComponent::id);
    if (glass == materials.end())
        return;
    // A side wall loses the whole glass material. The back wall keeps it, less the finishes in the
    // glass category. After the erase `glass` is no longer valid, hence the return.
    if (wall != DataConstants::ComponentType::WallC) {
        materials.erase(glass);
        Log::Info(u"Removed glass from ENA side wall"_s);
        return;
    }
    const std::size_t before = glass->finishes.size();
    if (std::erase_if(glass->finishes, [](const auto& finish) { return finish.categories.contains(Materials::Glass); }))
        Log::Info(u"Removed transparent glasses from ENA (Finishes changed from %1 to %2"_s.arg(before).arg(
            glass->finishes.size()));
}

void SplitDecorativeGlass(WallTabContents& contents)
{
    const auto glass = std::ranges::find(contents.materials, Materials::DecoGlass, &GenericComponent::id);
    if (glass == contents.materials.end()) {
        Log::Warning(u"Current product contained no decorative glass finishes to populate"_s);
        return;
    }
    // Both copies are taken before the erase, which makes the iterator invalid. Without decorative
    // glass neither is set, and callers have to check for that.
    contents.decoGlass = contents.fullMirrorGlass = *glass;
    contents.materials.erase(glass);
    std::erase_if(contents.decoGlass->finishes,
                  [](const auto& finish) { return finish.categories.contains(FullMirrorCategory); });
    // Keeps a finish only if full mirror is its sole category: 1 of 1 stays, while 1 of 2 gives 1
    // < 2 and goes.
    std::erase_if(contents.fullMirrorGlass->finishes, [](const auto& finish) {
        return finish.categories.count(FullMirrorCategory) < finish.categories.size();
    });
}

} // namespace

WallTabContents WallTabContents::For(const IDataContext& dataContext, bool useDecoPackage)
{
    const Design& design = Require(dataContext.CurrentDesign(), "design");
    const QString& wall = dataContext.SelectedComponentType();

    WallTabContents contents;
    contents.materials = Require(dataContext.SelectedProduct(), "product").componentsData.walls.materials;
    contents.custom = UiRules::Wall::CustomWallMaterial(dataContext);
    for (GenericComponent& material : contents.materials)
        UiRules::Wall::FilterFinishes(dataContext, wall, material, WallChanges::FinishOf(design, wall, {}));
    if (DataConstants::CarShape::ENAShapes().HasShape(design))
        RemoveGlassForEna(contents.materials, wall);

    Log::Info(useDecoPackage ? u"Populating tabs for deco package selection"_s
                             : u"Populating tabs for panel selection"_s);
    if (useDecoPackage)
        SplitDecorativeGlass(contents);
    return contents;
}

} // namespace Helvard::UI
