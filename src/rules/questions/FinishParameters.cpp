/*
 * Builds the data objects for rules that decide whether a finish, or a light, is allowed. The
 * candidate id comes from the caller and is passed on unchecked, while the design supplies the
 * context, such as its baseline and the finishes of neighbouring parts. Several records carry a
 * TESTING entry with the name of a rule subset, which must agree with the candidate variable
 * beside it. Nothing is written back to the design, so a caller can try one finish after another
 * against the same design.
 */
#include "rules/questions/EvaluationParameters.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"
#include "rules/design/DesignLookups.h"

namespace Helvard::Data::EvaluationParameters {

using namespace DesignLookups;
namespace ComponentType = DataConstants::ComponentType;

namespace {

// Translates the component type of a wall into the finish type that the wall rule compares with.
// Only B, C and D are known; any other wall, WallA included, is logged and gives a null string,
// and the evaluation still goes ahead with it.
QString WallFinishType(const QString& wallComponentType)
{
    if (wallComponentType == ComponentType::WallB)
        return DataConstants::FinishType::WallB;
    if (wallComponentType == ComponentType::WallC)
        return DataConstants::FinishType::WallC;
    if (wallComponentType == ComponentType::WallD)
        return DataConstants::FinishType::WallD;
    Log::Error(u"Wall material unknown for %1"_s.arg(wallComponentType));
    return {};
}

} // namespace

// Needs no design: whether a finish takes a list is asked per product and market.
Value GetListEvaluationParameters(const Product& product, const QString& finish)
{
    return Value::RecordOf({
        {u"PRODUCT"_s, product.id},
        {u"MARKET"_s, product.businessSpecification.market},
        {u"FINISH"_s, finish},
    });
}

// The finish is the one being tried; the ceiling finish already in the design is not part of the
// record.
Value GetCeilingFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId)
{
    return Value::RecordOf({
        {u"TESTING"_s, ToString(IndiaRuleSubsetType::ceilingFinish)},
        {u"PRODUCT"_s, product.id},
        {u"FINISH"_s, finishId},
        {u"DESIGN"_s, design.baselineId},
    });
}

// The candidate goes in as LIGHT, not as FINISH, although the record otherwise has the shape of
// the ceiling finish one.
Value GetCeilingLightEvaluationParameters(const Design& design, const Product& product, const QString& lightId)
{
    return Value::RecordOf({
        {u"TESTING"_s, ToString(IndiaRuleSubsetType::lightFinish)},
        {u"PRODUCT"_s, product.id},
        {u"LIGHT"_s, lightId},
        {u"DESIGN"_s, design.baselineId},
    });
}

// The skirting is judged against what surrounds it, so WallA, WallB and the ceiling must all be
// chosen in the design; a missing one throws instead of reaching the rule.
Value GetSkirtingFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId)
{
    return Value::RecordOf({
        {u"TESTING"_s, ToString(IndiaRuleSubsetType::skirtingFinish)},
        {u"PRODUCT"_s, product.id},
        {u"FINISH"_s, finishId},
        {u"DESIGN"_s, design.baselineId},
        {u"B_FINISH"_s, RequireChoice(design, ComponentType::WallB).Finish()},
        {u"CEILING_FINISH"_s, RequireChoice(design, ComponentType::Ceiling).Finish()},
        {u"A_FINISH"_s, RequireChoice(design, ComponentType::WallA).Finish()},
    });
}

// The COP and its position are arguments too, so a COP that is not in the design can be tried.
Value GetCOPFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId,
                                       const QString& copId, const QString& position)
{
    return Value::RecordOf({
        {u"TESTING"_s, ToString(IndiaRuleSubsetType::copFinish)},
        {u"PRODUCT"_s, product.id},
        {u"FINISH"_s, finishId},
        {u"B_FINISH"_s, design.GetFinishOfComponentType(ComponentType::WallB)},
        {u"A_FINISH"_s, design.GetFinishOfComponentType(ComponentType::WallA)},
        {u"DESIGN"_s, design.baselineId},
        {u"COP"_s, copId},
        {u"COP_POS"_s, position},
    });
}

// The handrail's id comes from the caller, so its finishes can be tested before the handrail is
// chosen.
Value GetHandrailFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId,
                                            const QString& handrailId)
{
    return Value::RecordOf({
        {u"TESTING"_s, ToString(IndiaRuleSubsetType::handrailFinish)},
        {u"PRODUCT"_s, product.id},
        {u"FINISH"_s, finishId},
        {u"DESIGN"_s, design.baselineId},
        {u"HR"_s, handrailId},
    });
}

// The rule looks at the pair alone, so the answer is the same for every design and product.
Value GetScreenFinishValidityParameters(const QString& screenId, const QString& finishId)
{
    return Value::RecordOf({
        {u"SCREEN"_s, screenId},
        {u"FINISH"_s, finishId},
    });
}

// The finish id is sent as both FINISH and WALL_FINISH, and the baseline id as both DESIGN and
// PREDESIGN. Change each pair together, or one rule would see two different values for the same
// thing.
Value GetWallFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId,
                                        const QString& wallComponentType)
{
    return Value::RecordOf({
        {u"DECO"_s, ComponentOf(design, ComponentType::DecoPackage)},
        {u"PRODUCT"_s, product.id},
        {u"FINISH"_s, finishId},
        {u"DESIGN"_s, design.baselineId},
        {u"WALL_FINISH"_s, finishId},
        {u"CARSHAPE"_s, design.carShape},
        {u"PREDESIGN"_s, design.baselineId},
        {u"WALL"_s, WallFinishType(wallComponentType)},
    });
}

// The door itself is taken from the design's DoorA choice, which must exist; only the finish is a
// candidate. ISFRAME is a fixed boolean false, so the finish is tested as that of the door, not of
// a frame.
Value GetDoorFinishValidityParameters(const Design& design, const Product& product, const QString& finishId)
{
    return Value::RecordOf({
        {u"PRODUCT"_s, product.id},
        {u"DOOR"_s, RequireChoice(design, ComponentType::DoorA).component},
        {u"DOOR_FINISH"_s, finishId},
        {u"DESIGN"_s, design.baselineId},
        {u"ISFRAME"_s, false},
    });
}

} // namespace Helvard::Data::EvaluationParameters
