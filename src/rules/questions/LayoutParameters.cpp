/*
 * Builds the named records that the rules on car shapes, filters, wall panels and rails are
 * evaluated against. Values come from the design, the product and whatever is on trial, and the
 * keys are the names that the rules look up, so their spelling matters. The wall questions first
 * turn a wall type into a letter and a length through RailWall, which PanelWall extends with the
 * front wall. Nothing is kept between calls. A key with nothing to say is still sent, as an empty
 * text or 0.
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

using DataConstants::CarShape::HelvardSize;

/// A wall as the rules see it. Both are empty for a type that is no wall.
struct WallSpan {
    // Goes out as WALL. It stays empty together with a length of 0, so a rule can recognise a
    // missing wall by either.
    QString letter{};
    float length = 0;
};

// Measures follow the shape that the design has now, not a shape that is being tried out.
const HelvardSize& SizeOf(const Design& design)
{
    return DataConstants::CarShape::GetShape(design.carShape).helvardSize;
}

/// Rails run along the side and back walls only.
WallSpan RailWall(const Design& design, const QString& wallType)
{
    // The side walls B and D run from front to back and take the depth; the back wall C takes the
    // width. In a car 160 wide and 140 deep, B and D get 140 and C gets 160.
    const HelvardSize& size = SizeOf(design);
    if (wallType == ComponentType::WallB)
        return {DataConstants::TransformPosition::B, size.depth};
    if (wallType == ComponentType::WallC)
        return {DataConstants::TransformPosition::C, size.width};
    if (wallType == ComponentType::WallD)
        return {DataConstants::TransformPosition::D, size.depth};
    // Wall A ends up here as well as types that are no wall. Nothing is logged, and the rail rule
    // is still asked, with an empty WALL and a WIDTH of 0.
    return {};
}

// Panels can also cover wall A, which is handled here because RailWall must go on refusing it for
// rails.
WallSpan PanelWall(const Design& design, const QString& wallType)
{
    if (wallType == ComponentType::WallA)
        return {DataConstants::TransformPosition::A, SizeOf(design).width};
    // The error is only logged. RailWall then matches nothing, so the caller carries on with an
    // empty span.
    if (!ComponentType::IsWall(wallType))
        Log::Error(u"Unknown wall type"_s);
    return RailWall(design, wallType);
}

// Gives the rail rules a named value for a design without a deco package, so that DECO holds the
// None component and not a blank.
QString DecoOrNone(const Design& design)
{
    const ComponentVisualizationPtr deco = design.TryGetComponentOfType(ComponentType::DecoPackage);
    return deco ? deco->component : DataConstants::Components::None;
}

} // namespace

Value GetCarShapeEvaluationParameters(const Design& design, const Product& product, const QString& shapeId)
{
    // SHAPE is the shape on trial. The design's present shape is not sent, and DESIGN carries the
    // baseline id. TESTING tells the rule which kind of choice is being tested.
    return Value::RecordOf({
        {u"TESTING"_s, ToString(IndiaRuleSubsetType::carShape)},
        {u"PRODUCT"_s, product.id},
        {u"SHAPE"_s, shapeId},
        {u"DESIGN"_s, design.baselineId},
    });
}

Value GetVariousFilteringParameters(VariousFilteringRuleType type, const Design& design, const Product& product,
                                    const FilteringCandidate& candidate)
{
    // The test is for null, not for empty: a candidate that leaves the shape unset gets the
    // design's, while an empty but non-null text is sent as it is. A candidate with only a car
    // type T, in a design of shape S, therefore asks about S with T.
    const QString& carShape = candidate.carShape.isNull() ? design.carShape : candidate.carShape;
    const QString& carType = candidate.carType.isNull() ? design.carType : candidate.carType;
    // One record serves every filtering question, and filteringRULE picks among them. The shape
    // and the product id go out under two names each, but the car type only under
    // modelAndLayout_CARTYPE, so a rule that reads CARTYPE sees a blank. The unused keys are
    // written out so that the record has the same keys for each question.
    return Value::RecordOf({
        {u"PRODUCT"_s, product.id},
        {u"filteringRULE"_s, ToString(type)},
        {u"modelAndLayout_CARSHAPE"_s, carShape},
        {u"modelAndLayout_PRODUCT"_s, product.id},
        {u"modelAndLayout_CARTYPE"_s, carType},
        {u"FINISH"_s, candidate.finish},
        {u"CARSHAPE"_s, carShape},
        {u"PREDESIGN"_s, design.baselineId},
        {u"CUSTOM"_s, design.isCustomDesign},
        {u"CEILING"_s, RequireChoice(design, ComponentType::Ceiling).component},
        {u"SIG_FAMILY"_s, QString()},
        {u"SCREEN"_s, QString()},
        {u"MARKET"_s, QString()},
        {u"COP"_s, QString()},
        {u"LIST"_s, QString()},
        {u"MATERIAL"_s, QString()},
        {u"TARGET"_s, QString()},
        {u"WALL"_s, QString()},
        {u"OLDFINISH"_s, QString()},
        {u"POSITION"_s, QString()},
        {u"CARTYPE"_s, QString()},
        {u"COPNUM"_s, QString()},
        {u"DESIGN"_s, design.baselineId},
        {u"ITEM"_s, candidate.item},
        {u"C_PARTS"_s, 0},
        {u"SIDE_PARTS"_s, 0},
        {u"WIDTH"_s, 0},
        {u"DEPTH"_s, 0},
        {u"CFINISH"_s, QString()},
        {u"BFINISH"_s, QString()},
        {u"DFINISH"_s, QString()},
        {u"MIRROR"_s, QString()},
        {u"MIRROR_POS"_s, QString()},
        {u"HANDRAIL"_s, QString()},
        {u"HANDRAIL_POS"_s, QString()},
        {u"COP_POS"_s, QString()},
        {u"DOP"_s, QString()},
        {u"REGULATIONS"_s, QString()},
    });
}

Value GetWallPanelSizeParameters(const Design& design, const Product& product, const QString& wallType)
{
    // This runs before the wall's choice is looked up, so an unknown wall type is logged first.
    const WallSpan span = PanelWall(design, wallType);
    const ComponentVisualization& wall = RequireChoice(design, wallType);
    // WIDTH is the length of the wall asked about, so for B or D it is the depth of the car.
    // COP_POSITIONS is the first position alone, where the rail questions join them all: positions
    // B1 and D1 give B1 here and B1D1 there. Taking the first entry with value(0) yields an empty
    // one when the list is empty.
    return Value::RecordOf({
        {u"PRODUCT"_s, product.id},
        {u"DESIGN"_s, design.baselineId},
        {u"WALL"_s, span.letter},
        {u"DECO"_s, ComponentOf(design, ComponentType::DecoPackage)},
        {u"CEILING"_s, ComponentOf(design, ComponentType::Ceiling)},
        {u"WIDTH"_s, span.length},
        {u"HEIGHT"_s, SizeOf(design).height},
        {u"PANELINGTYPE"_s, design.backWallPanelingType},
        {u"ORIENTATION"_s, design.panelOrientation},
        {u"USER_PARTS"_s, PartCount(wall)},
        {u"MATERIAL"_s, RequireFinish(product, wall.Finish()).materials.value(0)},
        {u"SCENIC"_s, QString()},
        {u"CARSHAPE"_s, design.carShape},
        {u"COP"_s, ComponentOf(design, ComponentType::COP)},
        {u"COP_POSITIONS"_s, PositionsOf(design, ComponentType::COP).value(0)},
        {u"CORNERPIECE"_s, 0},
    });
}

Value GetHandrailLengthParameters(const Design& design, const Product& product, const QString& wallComponentType)
{
    // Wall A has no rail span, so asking for it sends no letter and no length.
    const WallSpan span = RailWall(design, wallComponentType);
    const ComponentVisualization& cop = RequireChoice(design, ComponentType::COP);
    // Handrail positions go out as a list, but the COP positions as one text with no separator.
    // The finish is that of back wall C whichever wall is asked about.
    return Value::RecordOf({
        {u"PRODUCT"_s, product.id},
        {u"WALL"_s, span.letter},
        {u"CWALL_FINISH"_s, FinishOf(design, ComponentType::WallC)},
        {u"WIDTH"_s, span.length},
        {u"HRPOSITIONS"_s, Value::TextListOf(PositionsOf(design, ComponentType::Handrail))},
        {u"HR"_s, ComponentOf(design, ComponentType::Handrail)},
        {u"BACKWALLTYPE"_s, design.backWallPanelingType},
        {u"SCENICTYPE"_s, ComponentOf(design, ComponentType::ScenicCarElement)},
        {u"COP_POSITIONS"_s, cop.positions.join(QString())},
        {u"SCENIC"_s, Value::TextListOf(PositionsOf(design, ComponentType::ScenicCarElement))},
        {u"COP2_POS"_s, QString()},
        {u"HORIZONTAL_COP"_s, QString()},
        {u"DECO"_s, DecoOrNone(design)},
        {u"COP"_s, cop.component},
        {u"REGULATIONS"_s, QString()},
        {u"CARTYPE"_s, design.carType},
    });
}

// The rail positions come from the caller and are not read from the design, so a caller can ask
// about positions that the design does not hold.
Value GetBufferrailLengthParameters(const Design& design, const Product& product, const QStringList& brPositions,
                                    const QString& wallComponentType)
{
    const WallSpan span = RailWall(design, wallComponentType);
    const ComponentVisualization& cop = RequireChoice(design, ComponentType::COP);
    return Value::RecordOf({
        {u"PRODUCT"_s, product.id},
        {u"WALL"_s, span.letter},
        {u"BR_POS"_s, Value::TextListOf(brPositions)},
        {u"WIDTH"_s, span.length},
        {u"COP_POSITIONS"_s, cop.positions.join(QString())},
        {u"COP2_POS"_s, QString()},
        {u"DECO"_s, DecoOrNone(design)},
        {u"COP"_s, cop.component},
        {u"COP2"_s, cop.component},
    });
}

} // namespace Helvard::Data::EvaluationParameters
