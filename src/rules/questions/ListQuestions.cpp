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

QString RulesController::GetLaminateListForFinish(const Product& product, const QString& finish) const
{
    return ReadLaminateList(Ask(product, RuleType::laminateLists, GetListEvaluationParameters(product, finish)));
}

std::vector<float> RulesController::GetWallPanelPositions(const Design& design, const QString& wallType) const
{
    const Product& product = DesignLookups::RequireProductOf(design);
    return ReadWallPanelPositions(
        Ask(product, RuleType::wallPanels, GetWallPanelSizeParameters(design, product, wallType)));
}

QStringList RulesController::GetInvalidCOPPositions(const Design& design, const Product& product)
{
    return ReadCopPositions(Ask(product, RuleType::signalizationPositions, GetCopPositionParameters(design)));
}

std::vector<RailData> RulesController::GetHandrailLengths(const Design& design, const Product& product,
                                                          const QString& wallComponentType) const
{
    return ReadHandrailRuns(
        Ask(product, RuleType::handrails, GetHandrailLengthParameters(design, product, wallComponentType)));
}

std::vector<RailData> RulesController::GetBufferRailLengths(const Design& design, const Product& product,
                                                            const QString& wallComponentType,
                                                            const QStringList& brPositions) const
{
    const Value parameters = GetBufferrailLengthParameters(design, product, brPositions, wallComponentType);
    return ReadBufferRailRuns(Ask(product, RuleType::bufferRails, parameters));
}

AccessoryData RulesController::EvaluateAccessories(const Design& design, const Product& product) const
{
    // A rule past a limit gives no accessories of either kind.
    static const Value NoAccessories = Value::ArrayOf({Value::ArrayOf({}), Value::ArrayOf({})});
    return ReadAccessories(
        Ask(product, RuleType::accessoriesEdit, GetAccessoryEditParameters(design, product), &NoAccessories));
}

std::vector<DisplayColorsPair> RulesController::GetSignalizationDisplayOptions(const Product& product,
                                                                               const QString& cop) const
{
    return ReadDisplayOptions(Ask(product, RuleType::signalizationCopDisplays, GetCopDisplayParameters(cop)));
}

std::vector<Value> RulesController::GetButtonOptions(const Product& product, const Design& design) const
{
    const QString& cop = DesignLookups::RequireChoice(design, DataConstants::ComponentType::COP).component;
    const Value answer = Ask(product, RuleType::buttonOptions, GetButtonOptionsEvaluationParameters(cop, {}));
    const JsonLogic::List* options = answer.IfList();
    return options ? options->items : std::vector<Value>();
}

} // namespace Helvard::Controllers
