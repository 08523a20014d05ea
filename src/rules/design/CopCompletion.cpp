#include "rules/design/DesignCompletion.h"

#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/questions/AnswerReaders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Helvard::Data::Rules {

using AnswerReaders::RequireList;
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

/// Gives the setting the option's id, and returns the setting's value. An option that is not text leaves the setting
/// as it was.
QString Take(ComponentVisualization& cop, const QString& key, const Value& option)
{
    QString& value = SettingOf(cop, key).component;
    if (const QString* id = option.IfText())
        value = *id;
    else
        Log::Warning(u"Ignored a button option for %1 that is not text: %2"_s.arg(
            key,
            QString::fromStdString(option.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))));
    return value;
}

/// The options are the columns, the shapes (both lists of lists of ids) and the finishes, and one more that we ignore.
void TakeFirstButtonOptions(ComponentVisualization& cop, const std::vector<Value>& answer)
{
    const Value whole = Value::ArrayOf(answer);
    const std::span<const Value> options = RequireList(whole, 4, u"list of button options");
    const std::span<const Value> columnOptions = RequireList(options[0], 0, u"list of button columns");
    if (columnOptions.empty())
        return;
    const std::span<const Value> shapeOptions = RequireList(options[1], 1, u"list of button shapes");
    const std::span<const Value> finishOptions = RequireList(options[2], 0, u"list of button finishes");
    const Value& firstColumns = RequireList(columnOptions.front(), 1, u"button column option").front();
    const Value& firstShape = RequireList(shapeOptions.front(), 1, u"button shape option").front();

    const QString columns = Take(cop, ComponentType::BUTTON_COLS, firstColumns);
    const QString shape = Take(cop, ComponentType::BUTTON_SHAPE, firstShape);
    if (!finishOptions.empty())
        Take(cop, ComponentType::BUTTON_FINISH, finishOptions.front());
    Log::Info(u"Cop button add %1 | %2"_s.arg(columns, shape));
}

bool IsButtonSetting(const Part& part)
{
    return std::ranges::find(ButtonSettings, part.componentType, &ButtonSetting::key) != ButtonSettings.end();
}

/// Whether one of the COP's parts other than its button settings is an offered display.
bool ShowsOneOf(const ComponentVisualization& cop, const std::vector<DisplayColorsPair>& options)
{
    return std::ranges::any_of(cop.parts, [&](const PartPtr& part) {
        return !IsButtonSetting(*part) &&
               std::ranges::find(options, part->component, &DisplayColorsPair::display) != options.end();
    });
}

} // namespace

void AddCorrectDisplayTypeToDesign(Design& design, const Product& product)
{
    for (const ComponentVisualizationPtr& cop : design.components) {
        if (!ComponentType::COPComponentTypes.contains(cop->componentType))
            continue;
        const auto options = RulesController::Instance().GetSignalizationDisplayOptions(product, cop->component);
        if (options.empty() || ShowsOneOf(*cop, options))
            continue;
        // The first display takes the place of every part but the button settings, which are the user's.
        const DisplayColorsPair& first = options.front();
        std::erase_if(cop->parts, [](const PartPtr& part) { return !IsButtonSetting(*part); });
        cop->parts.insert(cop->parts.begin(),
                          std::make_shared<Part>(first.display, cop->componentType, first.colors.value(0, u""_s)));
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
