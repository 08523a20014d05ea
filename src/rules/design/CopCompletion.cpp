#include "rules/design/DesignCompletion.h"

#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/questions/AnswerReaders.h"

#include <algorithm>
#include <array>

namespace Helvard::Data::Rules {

using AnswerReaders::RequireList;
using AnswerReaders::TextOrNull;
using Controllers::RulesController;
using JsonLogic::Value;
namespace ComponentType = DataConstants::ComponentType;

namespace {

/// A button setting is a part whose `componentType` is the key and whose `component` is the value.
struct ButtonSetting {
    QString key;
    QString defaultValue;
};

const std::array ButtonSettings{
    ButtonSetting{ComponentType::BUTTON_COLS, DataConstants::Components::BUTTON_COL_ONE},
    ButtonSetting{ComponentType::BUTTON_SHAPE, DataConstants::Components::BUTTON_SHAPE_ROUND},
    ButtonSetting{ComponentType::BRAILLE, DataConstants::Components::BRAILLE_OFF},
    ButtonSetting{ComponentType::BUTTON_FINISH, DataConstants::Finish::NoFinish},
};

/// The COP's part for the setting, appended with the given value when it has none.
Part& SettingOf(ComponentVisualization& cop, const QString& key, const QString& valueIfMissing = {})
{
    const auto found = std::ranges::find(cop.parts, key, &Part::componentType);
    if (found != cop.parts.end())
        return **found;
    return *cop.parts.emplace_back(std::make_shared<Part>(valueIfMissing, key, u""_s));
}

/// The options are the columns, the shapes (both lists of lists of ids) and the finishes, and one more that we ignore.
void TakeFirstButtonOptions(ComponentVisualization& cop, const std::vector<Value>& answer)
{
    const Value whole = Value::ArrayOf(answer);
    const std::vector<Value>& options = RequireList(whole, 4, u"list of button options");
    const std::vector<Value>& columnOptions = RequireList(options[0], 0, u"list of button columns");
    if (columnOptions.empty())
        return;
    const std::vector<Value>& shapeOptions = RequireList(options[1], 1, u"list of button shapes");
    const std::vector<Value>& finishOptions = RequireList(options[2], 0, u"list of button finishes");
    const QString columns = TextOrNull(RequireList(columnOptions.front(), 1, u"button column option").front());
    const QString shape = TextOrNull(RequireList(shapeOptions.front(), 1, u"button shape option").front());

    SettingOf(cop, ComponentType::BUTTON_COLS).component = columns;
    SettingOf(cop, ComponentType::BUTTON_SHAPE).component = shape;
    if (!finishOptions.empty())
        SettingOf(cop, ComponentType::BUTTON_FINISH).component = TextOrNull(finishOptions.front());
    Log::Info(u"Cop button add %1 | %2"_s.arg(columns, shape));
}

bool ShowsOneOf(const ComponentVisualization& cop, const std::vector<DisplayColorsPair>& options)
{
    return std::ranges::find_first_of(cop.parts, options, {}, &Part::component, &DisplayColorsPair::display) !=
           cop.parts.end();
}

} // namespace

void AddCorrectDisplayTypeToDesign(Design& design, const Product& product)
{
    for (const ComponentVisualizationPtr& cop : design.components) {
        if (!ComponentType::COPComponentTypes.contains(cop->componentType))
            continue;
        const auto options = RulesController::Instance().GetSignalizationDisplayOptions(product, cop->component);
        if (options.empty())
            continue;
        if (ShowsOneOf(*cop, options))
            return;
        const DisplayColorsPair& first = options.front();
        cop->parts = {std::make_shared<Part>(first.display, cop->componentType, first.colors.value(0, u""_s))};
    }
}

void AddCorrectButtonsToDesign(Design& design, const Product& product)
{
    const ComponentVisualizationPtr cop = design.TryGetComponentOfType(ComponentType::COP);
    if (!cop)
        return;
    for (const auto& [key, defaultValue] : ButtonSettings)
        SettingOf(*cop, key, defaultValue);

    const std::vector<Value> options = RulesController::Instance().GetButtonOptions(product, design);
    if (options.empty()) {
        Log::Warning(u"No button options returned for %1"_s.arg(cop->ToString()));
        return;
    }
    TakeFirstButtonOptions(*cop, options);

    if (const ComponentVisualizationPtr secondCop = design.TryGetComponentOfType(ComponentType::COP2)) {
        for (const ButtonSetting& setting : ButtonSettings)
            SettingOf(*secondCop, setting.key, SettingOf(*cop, setting.key).component);
    }
}

} // namespace Helvard::Data::Rules
