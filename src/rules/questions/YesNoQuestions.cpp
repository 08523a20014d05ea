/*
 * Decides whether a choice may be offered, by asking one rule for a yes or no. Questions of the
 * general filter go through PassesFilter, which takes a candidate and lets the design fill in its
 * unset shape and type; the others build a record of their own and call Allows directly. Methods
 * that take a context ask about the selected product and current design, while those that take a
 * product, and usually a design, ask about what they are given.
 */
#include "rules/RulesController.h"

#include "data/catalogue/GenericComponent.h"
#include "rules/design/DesignLookups.h"
#include "rules/questions/EvaluationParameters.h"

namespace Helvard::Controllers {

using namespace Data;
using namespace Data::DesignLookups;
using namespace Data::EvaluationParameters;

// The candidate needs only the fields that the question is about. An unset shape or car type is
// taken from the current design, while an unset finish or item stays blank.
bool RulesController::PassesFilter(const IDataContext& context, VariousFilteringRuleType type,
                                   const FilteringCandidate& candidate) const
{
    const Product& product = RequireSelectedProduct(context);
    // The rule type is the same for every filter question; only the type written into the record
    // tells them apart.
    return Allows(product, RuleType::variousFilteringRules,
                  GetVariousFilteringParameters(type, RequireCurrentDesign(context), product, candidate));
}

bool RulesController::EvaluateShapeValidity(const QString& shapeId, const IDataContext& context) const
{
    const Product& product = RequireSelectedProduct(context);
    // Several finish, light and shape questions share this rule type, so the record has to say
    // which one is meant. For shapes its TESTING entry does so.
    return Allows(product, RuleType::indiaFinishExceptions,
                  GetCarShapeEvaluationParameters(RequireCurrentDesign(context), product, shapeId));
}

bool RulesController::EvaluateCarShapeAndTypeCombinationValidity(const IDataContext& context, const QString& shape,
                                                                 const QString& type) const
{
    // With both fields set, the design's own shape and type play no part. A null in either one
    // brings the design's value back, so the pair tested would then be a mixed one.
    return PassesFilter(context, VariousFilteringRuleType::shapeRule, {.carType = type, .carShape = shape});
}

bool RulesController::EvaluateCopValidity(const QString& copId, const QString& copPlacement,
                                          const IDataContext& context) const
{
    const Product& product = RequireSelectedProduct(context);
    return Allows(product, RuleType::signalizationModel,
                  GetCopEvaluationParameters(RequireCurrentDesign(context), product, copId, copPlacement));
}

bool RulesController::EvaluateCOPFinishValidity(const QString& finishId, const GenericComponent& cop,
                                                const QString& position, const IDataContext& context) const
{
    const Product& product = RequireSelectedProduct(context);
    // Only the id of the COP is passed on, along with the finish and the position.
    return Allows(product, RuleType::indiaFinishExceptions,
                  GetCOPFinishEvaluationParameters(RequireCurrentDesign(context), product, finishId, cop.id, position));
}

// Takes the design and product directly, so a ceiling can be tried against a design that is not
// the current one.
bool RulesController::EvaluateCeilingValidity(const QString& ceiling, const Design& design, const Product& product)
{
    return Allows(product, RuleType::ceilings, GetCeilingEvaluationParameters(design, product, ceiling));
}

bool RulesController::EvaluateCeilingFinishValidity(const QString& finishId, const Design& design,
                                                    const Product& product)
{
    return Allows(product, RuleType::indiaFinishExceptions,
                  GetCeilingFinishEvaluationParameters(design, product, finishId));
}

bool RulesController::EvaluateCeilingLightValidity(const QString& lightId, const IDataContext& context) const
{
    const Product& product = RequireSelectedProduct(context);
    return Allows(product, RuleType::indiaFinishExceptions,
                  GetCeilingLightEvaluationParameters(RequireCurrentDesign(context), product, lightId));
}

bool RulesController::EvaluateWallFinishValidity(const QString& finishId, const QString& wallComponentType,
                                                 const IDataContext& context) const
{
    // Wall finishes have a rule type of their own, and the wall goes along with the finish, so one
    // finish can be valid on one wall and not on another.
    const Product& product = RequireSelectedProduct(context);
    return Allows(
        product, RuleType::wallFinishes,
        GetWallFinishEvaluationParameters(RequireCurrentDesign(context), product, finishId, wallComponentType));
}

// The finish id must not be null: PassesFilter would then put the design's car type in its place,
// and the rule would read that as the floor finish. The shape is left unset and comes from the
// design.
bool RulesController::EvaluateFloorFinishValidity(const IDataContext& context, const QString& finishId) const
{
    // The rules files read the floor finish from modelAndLayout_CARTYPE, not from FINISH.
    return PassesFilter(context, VariousFilteringRuleType::floorFinishRule, {.carType = finishId});
}

bool RulesController::EvaluateSkirtingFinishValidity(const QString& finishId, const IDataContext& context) const
{
    const Product& product = RequireSelectedProduct(context);
    return Allows(product, RuleType::indiaFinishExceptions,
                  GetSkirtingFinishEvaluationParameters(RequireCurrentDesign(context), product, finishId));
}

bool RulesController::EvaluateDoorValidity(const IDataContext& context, const QString& doorId) const
{
    // The door travels as ITEM, which has no fallback in the design. Shape and car type are the
    // design's.
    return PassesFilter(context, VariousFilteringRuleType::enaLargeCarDoorExceptions, {.item = doorId});
}

bool RulesController::EvaluateDoorFinishValidity(const Design& design, const Product& product,
                                                 const QString& finishId) const
{
    return Allows(product, RuleType::doorFinishes, GetDoorFinishValidityParameters(design, product, finishId));
}

// The rule says whether the exception applies, so its answer is turned round: true from the filter
// means that this finish is not valid for the frame. A default used in place of an answer is
// turned round as well, which matters when defaults are changed.
bool RulesController::EvaluateDoorFrameValidity(const IDataContext& context, const QString& finishId) const
{
    return !PassesFilter(context, VariousFilteringRuleType::indiaAWallException, {.finish = finishId});
}

bool RulesController::EvaluateDoorFrameLock(const IDataContext& context) const
{
    // The empty candidate makes this a question about the current design alone. Unlike the frame's
    // validity, the answer is used as it is: true means locked.
    return PassesFilter(context, VariousFilteringRuleType::aWallFinishLocked, {});
}

bool RulesController::EvaluateHandrailValidity(const Design& design, const Product& product,
                                               const GenericComponent& handrail) const
{
    // The builder gets the whole handrail component, not just its id.
    return Allows(product, RuleType::handrailPositions, GetHandrailValidityParameters(design, product, handrail));
}

bool RulesController::EvaluateHandrailFinishValidity(const QString& finishId, const QString& handrailId,
                                                     const IDataContext& context) const
{
    const Product& product = RequireSelectedProduct(context);
    return Allows(product, RuleType::indiaFinishExceptions,
                  GetHandrailFinishEvaluationParameters(RequireCurrentDesign(context), product, finishId, handrailId));
}

bool RulesController::EvaluateScreenFinishValidity(const Product& product, const QString& screenId,
                                                   const QString& finishId) const
{
    // No design takes part, so the answer is the same for every design of the product.
    return Allows(product, RuleType::screenFinishes, GetScreenFinishValidityParameters(screenId, finishId));
}

} // namespace Helvard::Controllers
