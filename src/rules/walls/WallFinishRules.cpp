/*
 * Decides which wall materials and finishes the editor offers. ArrangeMaterialCategories keeps the
 * product's materials that IsMaterialValid accepts, strips transparent glass finishes and adds the
 * custom material, while FilterFinishes narrows one material by the product rules. The functions
 * for extra selections add choices that only certain products or a framed back wall have. Apart
 * from the rules controller, they read the selected product, component and design from the data
 * context they are given.
 */
#include "rules/UiRules.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/design/DesignLookups.h"

namespace Helvard::Data::UiRules::Wall {

using namespace DesignLookups;
namespace ComponentType = DataConstants::ComponentType;
namespace Materials = DataConstants::Materials;

namespace {

template <class Entry>
QString Listed(const std::vector<Entry>& entries)
{
    QStringList texts;
    for (const Entry& entry : entries)
        texts.append(entry.ToString());
    return texts.join(u", ");
}

/// The back wall of the ENA shapes can be glass in a frame that has a finish of its own.
bool EditsFramedBackWall(const IDataContext& dataContext)
{
    return dataContext.SelectedComponentType() == ComponentType::WallC &&
           DataConstants::CarShape::ENAShapes().HasShape(RequireCurrentDesign(dataContext).carShape);
}

// The two groups exclude each other: a package listed for deco glass takes that material alone,
// any other package only steel or laminate. Plain glass therefore suits no deco package.
bool SuitsDecoPackage(const GenericComponent& material, const ComponentVisualization& deco)
{
    if (DataConstants::DecoPackage::DecoGlassDecoPackages.contains(deco.component))
        return material.id == Materials::DecoGlass;
    return material.id == Materials::Steel || material.id == Materials::Laminate;
}

// Answers whether anything was erased, so the caller notes one issue for a material however many
// finishes it loses.
bool RemoveTransparentGlass(GenericComponent& material)
{
    return std::erase_if(material.finishes, [](const ComponentDataFinish& finish) {
               return finish.categories.contains(DataConstants::ComponentCategories::TransparentGlassCategory);
           }) > 0;
}

} // namespace

GenericComponent CustomWallMaterial(const IDataContext& dataContext)
{
    GenericComponent material = GenericComponent::GetCustomMaterialComponent();
    for (const auto& [id, finish] : dataContext.CustomFinishes()) {
        // Mixed finishes are left out, so the material can come back with an empty list.
        if (!finish->mixed)
            material.finishes.push_back(ComponentDataFinish::FromFinish(*finish));
    }
    return material;
}

QString GetExtraFinishTargetComponentType(const IDataContext& dataContext)
{
    // Tested first, so for this product the target is the laminate list even on the back wall of
    // an ENA shape.
    if (RequireSelectedProduct(dataContext).id == DataConstants::ProductId::Cirrel)
        return ComponentType::LaminateList;
    return EditsFramedBackWall(dataContext) ? ComponentType::GlassWallFrame : dataContext.SelectedComponentType();
}

std::optional<ExtraSelections<ComponentDataFinish>> TryAddExtraFinishSelections(const IDataContext& dataContext)
{
    if (!EditsFramedBackWall(dataContext))
        return std::nullopt;
    std::vector<ComponentDataFinish> extras;
    for (const auto& [id, finish] : RequireSelectedProduct(dataContext).Finishes()) {
        if (finish->types.contains(DataConstants::FinishType::Wall))
            extras.push_back(ComponentDataFinish::FromFinish(*finish));
    }
    // No value stands both for a wall without a framed back and for a product without wall
    // finishes, so a caller that gets a value has at least one finish to show.
    if (extras.empty())
        return std::nullopt;
    Log::Info(u"Added %1 extra finish selections: %2 to %3"_s.arg(QString::number(extras.size()), Listed(extras),
                                                                  Materials::Glass));
    // Moves the list away, so the log line that reads it has to come first.
    return ExtraSelections<ComponentDataFinish>{std::move(extras), Materials::Glass};
}

std::optional<ExtraSelections<GenericComponent>> TryAddExtraFinishComponentSelections(const Product& product)
{
    if (product.id != DataConstants::ProductId::Cirrel)
        return std::nullopt;
    std::vector<GenericComponent> extras;
    for (const auto& [id, component] : product.Components()) {
        if (component->type == ComponentType::LaminateList)
            extras.push_back(GenericComponent::FromComponent(*component));
    }
    if (extras.empty())
        return std::nullopt;
    // These extras are whole components, not finishes, and are tied to the laminate material,
    // where the framed back wall ties its extras to glass.
    return ExtraSelections<GenericComponent>{std::move(extras), Materials::Laminate};
}

std::vector<GenericComponent> ArrangeMaterialCategories(const IDataContext& dataContext)
{
    const Product& product = RequireSelectedProduct(dataContext);
    const std::vector<GenericComponent>& original = product.componentsData.walls.materials;
    std::vector<GenericComponent> materials;
    QStringList issues;
    for (const GenericComponent& material : original) {
        // The validity converts to bool; its message is read only for a refused material and ends
        // up in the one warning below.
        if (const MaterialValidity validity = IsMaterialValid(material, dataContext))
            materials.push_back(material.CreateCopy());
        else
            issues.append(validity.message);
    }
    for (GenericComponent& material : materials) {
        if (RemoveTransparentGlass(material))
            issues.append(u"Removed TRANSPARENTGLASS finishes"_s);
    }
    // Added after the checks and the stripping, so the custom material comes last and passes
    // through neither. It is there even when no custom finish exists yet.
    if (product.wallEditor.customWallImport)
        materials.push_back(CustomWallMaterial(dataContext));

    if (!issues.isEmpty())
        Log::Warning(u"Encountered %1 issues with wall finishes: \n%2"_s.arg(QString::number(issues.size()),
                                                                             issues.join(u'\n')));
    Log::Info(
        u"Filtered materials for the UI: \n \noriginal: %1\nresult: %2"_s.arg(Listed(original), Listed(materials)));
    return materials;
}

// The tests run from general to specific and the first refusal gives the message. A disabled
// material is refused before anything else, even the custom one.
MaterialValidity IsMaterialValid(const GenericComponent& material, const IDataContext& dataContext)
{
    const auto invalid = [&](const QString& why) {
        return MaterialValidity{false, u"Material %1 %2"_s.arg(material.ToString(), why)};
    };
    if (material.disabled)
        return invalid(u"is disabled"_s);
    // Has to precede the test for finishes, which would refuse a custom material that is still
    // empty. It also exempts the material from the wall and deco package tests.
    if (material.id == GenericComponent::CustomComponentId &&
        RequireSelectedProduct(dataContext).wallEditor.customWallImport)
        return {true};
    if (material.finishes.empty())
        return invalid(u"has no finishes"_s);

    const QString& wall = dataContext.SelectedComponentType();
    // Away from the back wall only the two glass materials are refused, and the deco package is
    // not consulted: steel passes on a side wall whatever package the design has.
    if (wall != ComponentType::WallC) {
        const bool isGlass = material.id == Materials::Glass || material.id == Materials::DecoGlass;
        return isGlass ? invalid(u"is not available for target wall %1"_s.arg(wall)) : MaterialValidity{true};
    }
    const ComponentVisualizationPtr deco =
        RequireCurrentDesign(dataContext).TryGetComponentOfType(ComponentType::DecoPackage);
    // Without a deco package, every material that got this far is accepted, glass included.
    if (deco && !SuitsDecoPackage(material, *deco))
        return invalid(u"is not available for deco package %1"_s.arg(deco->ToString()));
    return {true};
}

void FilterFinishes(const IDataContext& dataContext, const QString& wallComponentType, GenericComponent& targetMaterial,
                    const QString& currentFinishId)
{
    const Controllers::RulesController& rules = Controllers::RulesController::Instance();
    const std::size_t removed = std::erase_if(targetMaterial.finishes, [&](const ComponentDataFinish& finish) {
        // The finish in use is kept without asking the rules, so filtering never takes the current
        // choice out of the list. The others go from targetMaterial itself, which the caller sees
        // changed.
        return finish.id != currentFinishId &&
               !rules.EvaluateWallFinishValidity(finish.id, wallComponentType, dataContext);
    });
    if (removed > 0)
        Log::Warning(u"Filtered %1 finishes from %2"_s.arg(QString::number(removed), targetMaterial.ToString()));
}

} // namespace Helvard::Data::UiRules::Wall
