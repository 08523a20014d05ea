/*
 * Builds the data objects for rules about COPs, ceilings, handrails and accessories. Each builder
 * combines the component being tried, passed as an argument, with the surrounding choices read
 * from the design, and returns one record. RequireChoice is used where the rule depends on a
 * choice, and the ComponentOf, FinishOf and PositionsOf lookups for the others. Variable names and
 * value kinds must match what the rules read, so a renamed key or a text turned into a list
 * changes the outcome of a rule.
 */
#include "rules/questions/EvaluationParameters.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/reference/DataUtility.h"
#include "rules/design/DesignLookups.h"

namespace Helvard::Data::EvaluationParameters {

using namespace DesignLookups;
namespace ComponentType = DataConstants::ComponentType;

namespace {

// Calls itself for the base, frame and list finishes, so a finish is written out with everything
// nested below it. The recursion ends at a null pointer, which becomes a null value; the links
// must therefore never form a loop.
Value FinishRecord(const ComponentDataFinish* finish)
{
    if (!finish)
        return {};
    return Value::RecordOf({
        {u"id"_s, finish->id},
        {u"sapId"_s, finish->sapId},
        {u"name"_s, finish->name},
        {u"image"_s, finish->image},
        {u"premium"_s, finish->premium},
        {u"finishes"_s, Value::TextListOf(finish->finishes)},
        {u"categories"_s, Value::TextListOf(finish->categories)},
        {u"materials"_s, Value::TextListOf(finish->materials)},
        {u"baseFinish"_s, FinishRecord(finish->baseFinish.get())},
        {u"frameFinish"_s, FinishRecord(finish->frameFinish.get())},
        {u"listFinish"_s, FinishRecord(finish->listFinish.get())},
        {u"custom"_s, finish->custom},
        {u"mixed"_s, finish->mixed},
    });
}

Value FinishRecords(const std::vector<ComponentDataFinish>& finishes)
{
    std::vector<Value> records;
    // The final size is known, so one allocation is enough for all records.
    records.reserve(finishes.size());
    for (const ComponentDataFinish& finish : finishes)
        records.push_back(FinishRecord(&finish));
    return Value::ListOf(std::move(records));
}

// The walls follow from the car's shape and type, not from a handrail already in the design. They
// are passed with ArrayOf, unlike the ListOf used for finishes; keep the kind when changing this.
Value HandrailWalls(const Design& design)
{
    const QStringList walls =
        DataConstants::TransformPosition::GetHandrailPositionsForCarShape(design.carShape, design.carType);
    return Value::ArrayOf(std::vector<Value>(walls.begin(), walls.end()));
}

QString BackWallMaterial(const Design& design, const Product& product)
{
    const ComponentVisualizationPtr wall = design.TryGetComponentOfType(ComponentType::WallC);
    // A design without a back wall gives a null string, and so does a finish with no materials,
    // because value(0) does not fail on an empty list. A wall that is present must have a finish
    // the product knows.
    return wall ? RequireFinish(product, wall->Finish()).materials.value(0) : QString();
}

} // namespace

Value GetCopEvaluationParameters(const Design& design, const Product& product, const QString& copId,
                                 const QString& copPlacement)
{
    // The placement being tried picks the wall, so PARTS and SIDEWALL_MATERIAL describe the wall
    // the COP would stand on, not a fixed side.
    const ComponentVisualization& wall = RequireChoice(design, ComponentType::GetWallTypeForPosition(copPlacement));
    // The search can end without a family; the null pointer is tested below, where SIG_FAMILY
    // falls back to a null string.
    const CopModel* family = DataUtility::FindCopFamily(product.componentsData.signalization.copModels, copId);
    return Value::RecordOf({
        {u"PRODUCT"_s, product.id},
        {u"COP"_s, copId},
        {u"CEILING"_s, RequireChoice(design, ComponentType::Ceiling).component},
        {u"CAR_SHAPE"_s, design.carShape},
        {u"PARTS"_s, PartCount(wall)},
        {u"REGULATIONS"_s, QString()},
        {u"SIG_FAMILY"_s, family ? family->id : QString()},
        {u"SIDEWALL_MATERIAL"_s, FirstMaterialOf(product, wall.Finish())},
    });
}

// Takes everything from the design, the COP included, since the question is where the chosen COP
// may stand. The part count is that of WallD, whichever wall the COP is on now.
Value GetCopPositionParameters(const Design& design)
{
    return Value::RecordOf({
        {u"PRODUCT"_s, design.Product()},
        {u"SCENIC"_s, Value::TextListOf({QString()})},
        {u"REGULATIONS"_s, QString()},
        {u"COP"_s, RequireChoice(design, ComponentType::COP).component},
        {u"CAR_TYPE"_s, design.carType},
        {u"CAR_SHAPE"_s, design.carShape},
        {u"DECO"_s, ComponentOf(design, ComponentType::DecoPackage)},
        {u"DOOR"_s, RequireChoice(design, ComponentType::DoorA).component},
        {u"SIDEWALL_PARTS"_s, PartCount(RequireChoice(design, ComponentType::WallD))},
    });
}

// The display rule depends on the COP alone, so neither a design nor a product is needed.
Value GetCopDisplayParameters(const QString& cop)
{
    return Value::RecordOf({{u"COP"_s, cop}});
}

// The regulations come from the caller here, whereas the records built from a design fill that
// variable with a constant.
Value GetButtonOptionsEvaluationParameters(const QString& cop, const QString& regulations)
{
    return Value::RecordOf({
        {u"COP"_s, cop},
        {u"REGULATIONS"_s, regulations},
    });
}

// The ceiling being tried is passed in and the design's own ceiling is not read, so candidates can
// be tested without changing the design. TESTING carries the name of the rule type.
Value GetCeilingEvaluationParameters(const Design& design, const Product& product, const QString& ceiling)
{
    return Value::RecordOf({
        {u"TESTING"_s, ToString(RuleType::ceilings)},
        {u"PRODUCT"_s, product.id},
        {u"DESIGN"_s, design.baselineId},
        {u"CARTYPE"_s, design.carType},
        {u"TYP_CAR_CEILING"_s, ceiling},
        {u"CARSHAPE"_s, design.carShape},
    });
}

// The handrail is the candidate and need not be part of the design. Its finishes go along as full
// records, nested finishes included, so the rule can judge them together with the handrail.
Value GetHandrailValidityParameters(const Design& design, const Product& product, const GenericComponent& handrail)
{
    return Value::RecordOf({
        {u"TEST_TYPE"_s, u"disableComponents"_s},
        {u"HANDRAIL"_s, handrail.id},
        {u"PRODUCT"_s, product.id},
        {u"DECO"_s, ComponentOf(design, ComponentType::DecoPackage)},
        {u"WINDOW"_s, QString()},
        {u"CWALL_MAT"_s, BackWallMaterial(design, product)},
        {u"POSITIONS"_s, HandrailWalls(design)},
        {u"COP1_POS"_s, RequireChoice(design, ComponentType::COP).positions.value(0)},
        {u"COP2_POS"_s, PositionsOf(design, ComponentType::COP2).value(0)},
        {u"REGULATIONS"_s, QString()},
        {u"HAS_HORCOP"_s, false},
        {u"SHAPE"_s, design.carShape},
        {u"HORCOP"_s, QString()},
        {u"PREDESIGN"_s, design.baselineId},
        {u"FINISH"_s, FinishRecords(handrail.finishes)},
        {u"VALID"_s, QString()},
        {u"SCENIC"_s, QString()},
    });
}

Value GetAccessoryEditParameters(const Design& design, const Product& product)
{
    // Held by reference because both COP1_POS and COP1 read it; the design must stay unchanged
    // while the record is built.
    const ComponentVisualization& cop = RequireChoice(design, ComponentType::COP);
    return Value::RecordOf({
        {u"PRODUCT"_s, product.id},
        {u"FLOOR_MATERIAL"_s, FirstMaterialOf(product, RequireChoice(design, ComponentType::Floor).Finish())},
        {u"DECO"_s, ComponentOf(design, ComponentType::DecoPackage)},
        {u"REGULATIONS"_s, QString()},
        {u"C_FINISH"_s, FinishOf(design, ComponentType::WallC)},
        {u"CAR_TYPE"_s, design.carType},
        {u"HORCOP"_s, QString()},
        {u"COP1_POS"_s, cop.positions.value(0)},
        {u"PANELORIENTATION"_s, design.panelOrientation},
        {u"BUFFER_POS"_s, QString()},
        {u"HANDRAIL_POS"_s, QString()},
        {u"BACKWALLTYPE"_s, design.backWallPanelingType},
        {u"WALL_MATERIALS"_s, QString()},
        {u"COP2_POS"_s, PositionsOf(design, ComponentType::COP2).value(0)},
        {u"SCENIC"_s, QString()},
        {u"COP2"_s, ComponentOf(design, ComponentType::COP2)},
        {u"MIRROR_POS"_s, DataConstants::TransformPosition::C},
        {u"COP1"_s, cop.component},
        {u"COP1_DISPLAY"_s, QString()},
        {u"SCENICTYPE"_s, QString()},
        {u"MIRROR"_s, ComponentOf(design, ComponentType::Mirror)},
    });
}

} // namespace Helvard::Data::EvaluationParameters
