/*
 * Answers whether options suit a design, in two ways. The functions that take a data context pass
 * the question on to the shared RulesController and return its verdict. The rest work on the
 * design, choice or product they are given, and only the laminate list questions among them also
 * go to the controller.
 */
#include "rules/design/OptionRules.h"

#include "data/IHelvardIdentifiable.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/design/DesignLookups.h"

#include <algorithm>

namespace Helvard::Data::Rules {

using namespace DesignLookups;
using Controllers::RulesController;
namespace ComponentType = DataConstants::ComponentType;

namespace {

bool IsWallFinishOf(const Product& product, const QString& finishId)
{
    // The user's own finishes are in the product's table, but in none of its wall materials.
    if (const FinishPtr finish = product.FindFinish(finishId); finish && finish->custom)
        return true;
    // A finish that is in the product's table but in no wall material fails here, unless it is
    // custom.
    return std::ranges::any_of(product.componentsData.walls.materials, [&](const GenericComponent& material) {
        return FindById(material.finishes, finishId) != nullptr;
    });
}

} // namespace

bool IsCopValidForDesign(const IDataContext& dataContext, const QString& copId, const QString& copPlacement)
{
    return RulesController::Instance().EvaluateCopValidity(copId, copPlacement, dataContext);
}

bool IsShapeValidForDesign(const IDataContext& dataContext, const QString& shape)
{
    return RulesController::Instance().EvaluateShapeValidity(shape, dataContext);
}

bool IsCeilingFinishValidForDesign(const IDataContext& dataContext, const QString& finishId)
{
    // This rule takes the design and product themselves instead of the context, so it throws a
    // Failure when there is no current design or no selected product.
    return RulesController::Instance().EvaluateCeilingFinishValidity(finishId, RequireCurrentDesign(dataContext),
                                                                     RequireSelectedProduct(dataContext));
}

bool IsLightValidForDesign(const IDataContext& dataContext, const QString& lightId)
{
    return RulesController::Instance().EvaluateCeilingLightValidity(lightId, dataContext);
}

bool IsSkirtingFinishValidForDesign(const IDataContext& dataContext, const QString& finishId)
{
    return RulesController::Instance().EvaluateSkirtingFinishValidity(finishId, dataContext);
}

bool IsCopFinishValidForDesign(const IDataContext& dataContext, const QString& finishId, const GenericComponent& cop,
                               const QString& position)
{
    return RulesController::Instance().EvaluateCOPFinishValidity(finishId, cop, position, dataContext);
}

bool IsHandrailFinishValidForDesign(const IDataContext& dataContext, const QString& handrailId, const QString& finishId)
{
    // The controller takes the finish before the handrail, the reverse of this function's order.
    // Both are strings, so a mix-up would still compile.
    return RulesController::Instance().EvaluateHandrailFinishValidity(finishId, handrailId, dataContext);
}

QString GetListForFinish(const QString& finish, const Product& product)
{
    return RulesController::Instance().GetLaminateListForFinish(product, finish);
}

bool IsLaminateListFinish(const QString& finish, const Product& product)
{
    // The mandatory feature settles the matter without asking the rule. Otherwise every answer but
    // Gap counts as a list.
    return product.extraFeatures.contains(DataConstants::ExtraFeatures::LaminateListsMandatory) ||
           GetListForFinish(finish, product) != DataConstants::GapAndTrim::Gap;
}

bool IsComponentVisualizationFinishValid(const ComponentVisualization& vis, const Product& product)
{
    const QString& finish = vis.Finish();
    const bool hasFinish = !finish.isEmpty() && finish != DataConstants::Finish::NoFinish;
    // Wall A is exempt from the check, as are choices that are not walls; they pass with whatever
    // finish they have.
    const bool takesWallMaterials =
        ComponentType::IsWall(vis.componentType) && vis.componentType != ComponentType::WallA;
    // A wall without a finish, or with NoFinish, also passes, so a true result does not mean that
    // a finish is set.
    if (!hasFinish || !takesWallMaterials || IsWallFinishOf(product, finish))
        return true;
    Log::Error(u"Could not find valid finish for %1"_s.arg(vis.ToString()));
    return false;
}

bool IsValidHandrail(const QString& id)
{
    // The two texts rule out an id wherever they stand in it, and case counts: an id containing
    // "181" is refused, one containing "tr" is not.
    return !id.isNull() && !id.contains(u"TR") && !id.contains(u"81");
}

QString GetHandrailWallComponentType(const QString& carShape)
{
    using namespace DataConstants::CarShape;
    return GetShapeKey(carShape) == ShapeKey::HOMELIFT_9_12_24 ? ComponentType::WallC : ComponentType::WallD;
}

bool DoesCOPControlAWallFinish(const Design& design, const Product& product)
{
    // For the Ena products the answer is yes before the COP is looked at, even if the design has
    // none.
    if (DataConstants::ProductId::EnaProducts.contains(design.Product()))
        return true;
    const QString copId = ComponentOf(design, ComponentType::COP);
    const ComponentPtr cop = copId == DataConstants::Components::NoCop ? nullptr : product.FindComponent(copId);
    // The swing models are told by the product's sapId, not by the id that the design stores,
    // hence the lookup in the product.
    return cop && cop->sapId.contains(DataConstants::Components::SwingCopSubstring);
}

bool DesignCanHaveMirrors(const Design& design, const Product& product)
{
    // A deco package counts as decoration unless the design holds Deco0.
    const bool isDecorated = design.HasComponentOfType(ComponentType::DecoPackage) &&
                             !design.HasComponent(DataConstants::DecoPackage::Deco0);
    if (IsThroughCar(design) || isDecorated)
        return false;
    const FinishPtr finish = product.FindFinish(FinishOf(design, ComponentType::WallC));
    // A wall C finish that the product does not know does not stand in the way of mirrors. A known
    // one must be custom or have steel or laminate among its materials.
    return !finish || finish->custom || finish->materials.contains(DataConstants::Materials::Steel) ||
           finish->materials.contains(DataConstants::Materials::Laminate);
}

} // namespace Helvard::Data::Rules
