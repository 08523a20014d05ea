/*
 * Asks the rules for lists and other data rather than a yes or no. Each method builds a parameter
 * record, passes it to Ask with the rule type, and turns the answer into plain types, mostly
 * through an answer reader. When there is no answer the result is empty, so a caller cannot tell
 * that from a rule that listed nothing.
 */
#include "rules/RulesController.h"

#include "data/constants/ComponentTypes.h"
#include "data/design/ComponentVisualization.h"
#include "rules/design/DesignLookups.h"
#include "rules/questions/AnswerReaders.h"
#include "rules/questions/EvaluationParameters.h"

namespace Helvard::Controllers {

using namespace Data;
using namespace Data::AnswerReaders;
using namespace Data::EvaluationParameters;

// The laminates come back as one text, which is null when there is no answer.
QString RulesController::GetLaminateListForFinish(const Product& product, const QString& finish) const
{
    const auto answer = Ask(product, RuleType::laminateLists, GetListEvaluationParameters(product, finish));
    return answer ? ReadLaminateList(*answer) : QString();
}

std::vector<float> RulesController::GetWallPanelPositions(const Design& design, const QString& wallType) const
{
    // The product is derived from the design here, where the other methods are given it, so the
    // two cannot disagree.
    const Product& product = DesignLookups::RequireProductOf(design);
    const auto answer = Ask(product, RuleType::wallPanels, GetWallPanelSizeParameters(design, product, wallType));
    return answer ? ReadWallPanelPositions(*answer) : std::vector<float>();
}

// These are positions to rule out, so no answer rules out none.
QStringList RulesController::GetInvalidCOPPositions(const Design& design, const Product& product)
{
    const auto answer = Ask(product, RuleType::signalizationPositions, GetCopPositionParameters(design));
    return answer ? ReadCopPositions(*answer) : QStringList();
}

std::vector<RailData> RulesController::GetHandrailLengths(const Design& design, const Product& product,
                                                          const QString& wallComponentType) const
{
    const auto answer =
        Ask(product, RuleType::handrails, GetHandrailLengthParameters(design, product, wallComponentType));
    return answer ? ReadHandrailRuns(*answer) : std::vector<RailData>();
}

std::vector<RailData> RulesController::GetBufferRailLengths(const Design& design, const Product& product,
                                                            const QString& wallComponentType,
                                                            const QStringList& brPositions) const
{
    // The builder takes the positions before the wall type, the reverse of this method's own
    // order.
    const Value parameters = GetBufferrailLengthParameters(design, product, brPositions, wallComponentType);
    const auto answer = Ask(product, RuleType::bufferRails, parameters);
    return answer ? ReadBufferRailRuns(*answer) : std::vector<RailData>();
}

AccessoryData RulesController::EvaluateAccessories(const Design& design, const Product& product) const
{
    // A rule past a limit gives no accessories of either kind.
    static const Value NoAccessories = Value::ArrayOf({Value::ArrayOf({}), Value::ArrayOf({})});
    // The fallback is handed over by address. Being static, it is built once and outlives the
    // call, and its two inner lists match the pair that the reader is given.
    const auto answer =
        Ask(product, RuleType::accessoriesEdit, GetAccessoryEditParameters(design, product), &NoAccessories);
    return answer ? ReadAccessories(*answer) : AccessoryData();
}

std::vector<DisplayColorsPair> RulesController::GetSignalizationDisplayOptions(const Product& product,
                                                                               const QString& cop) const
{
    const auto answer = Ask(product, RuleType::signalizationCopDisplays, GetCopDisplayParameters(cop));
    return answer ? ReadDisplayOptions(*answer) : std::vector<DisplayColorsPair>();
}

std::vector<Value> RulesController::GetButtonOptions(const Product& product, const Design& design) const
{
    // The options depend on the design's COP alone; nothing else of the design enters the record.
    const QString& cop = DesignLookups::RequireChoice(design, DataConstants::ComponentType::COP).component;
    const auto answer = Ask(product, RuleType::buttonOptions, GetButtonOptionsEvaluationParameters(cop, {}));
    // This points into the answer, so it may be used only while the answer lives. It is null when
    // the answer is not a list.
    const JsonLogic::List* options = answer ? answer->IfList() : nullptr;
    // The items are copied out because the answer ends with this method.
    return options ? std::vector<Value>(options->items.begin(), options->items.end()) : std::vector<Value>();
}

} // namespace Helvard::Controllers
