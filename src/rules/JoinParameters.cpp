/*
 * Tests join strings against a design by handing the match of each step to the next. CheckJoin
 * takes off the negation, splits the string at its dots and lets its last step decide. For a third
 * step, the kind of the second match tells CheckThirdStep where to look. CheckJoins then applies
 * the negation and stops at the first string that fails.
 */
#include "rules/JoinParameters.h"

#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Log.h"
#include "rules/design/DesignLookups.h"
#include "rules/joins/JoinSteps.h"

#include <algorithm>
#include <array>

namespace Helvard::Data::JoinParameters {
namespace {

JoinResult ResultOf(const StepMatch& match)
{
    return {match.kind != ParameterMatch::None, match.kind};
}

// Only the product's features are put in upper case, so the step must be written that way: the
// feature "Wide" meets "WIDE" but not "Wide".
bool HasExtraFeature(const Product& product, const QString& step)
{
    return std::ranges::any_of(product.extraFeatures,
                               [&](const QString& feature) { return feature.toUpper() == step; });
}

// Also false when the product has no finish with the floor's id.
bool HasMaterial(const ComponentVisualization& floor, const QString& step)
{
    const FinishPtr finish = DesignLookups::RequireSelectedProduct(DataStore::Instance()).FindFinish(floor.Finish());
    return finish && finish->materials.contains(step);
}

JoinResult CheckThirdStep(const Product& product, const StepMatch& second, const QStringList& steps)
{
    const QString& step = steps[2];
    if (second.kind == ParameterMatch::ExtraFeature)
        return {HasExtraFeature(product, step)};
    // Only the first choice is looked at, so a MaterialCheck match must bring at least one.
    if (second.kind == ParameterMatch::MaterialCheck)
        return HasMaterial(*second.choices.front(), step) ? JoinResult{true, ParameterMatch::FinishType} : JoinResult();

    const JoinResult result = ResultOf(CheckComponentSubmatch(step, second.choices));
    // A fourth step is not evaluated. When the first three match, the string still counts as no
    // match.
    if (result && steps.size() > 3) {
        Log::Error(u"4 step parameters not supported currently, join was %1"_s.arg(steps.join(u", ")));
        return {};
    }
    return result;
}

} // namespace

QString ToString(ParameterMatch match)
{
    // The enum value is the index, so the names must stay in the order of ParameterMatch; `at`
    // throws for a value beyond the last name.
    static const std::array Names{
        u"None"_s,          u"ExtraFeature"_s,    u"FloorMaterial"_s,      u"CarShape"_s,
        u"Country"_s,       u"ComponentMatch"_s,  u"ComponentPartMatch"_s, u"ComponentTypeMatch"_s,
        u"PartTypeMatch"_s, u"FinishTypeMatch"_s, u"PartFinishMatch"_s,    u"PositionMatch"_s,
        u"Design"_s,        u"Product"_s,         u"EmergencyMatch"_s,     u"MixedFinish"_s,
        u"MaterialCheck"_s, u"FinishType"_s};
    return Names.at(static_cast<std::size_t>(match));
}

JoinListResult CheckJoins(const Design& design, const QStringList& joinStrings, const QString& targetName, bool verbose)
{
    JoinListResult result{.holds = true};
    for (const QString& joinString : joinStrings) {
        if (joinString.isEmpty())
            continue;
        const JoinResult join = CheckJoin(design, joinString);
        // For "!CAR_SHAPE.WIDE" a match gives true != true, so the string fails; without a match
        // it gives false != true and passes.
        result.holds = join.holds != joinString.startsWith(u'!');
        if (!result.holds)
            break;
        // A negated string passes only without a match, so it adds "None".
        result.reasons.append(ToString(join.reason));
    }
    if (verbose && result.holds)
        Log::Info(u"Join passed for %1 (Strings:%2)"_s.arg(targetName, joinStrings.join(u" | ")));
    else if (verbose)
        Log::Warning(u"Join fail for %1 (Strings:%2)"_s.arg(targetName, joinStrings.join(u" | ")));
    return result;
}

JoinResult CheckJoin(const Design& design, QString joinString)
{
    // Splitting gives at least one entry, even for an empty string, so steps[0] is there.
    const QStringList steps = joinString.remove(u'!').split(u'.');
    const StepMatch first = GetFirstParameterMatch(design, steps[0]);
    if (steps.size() == 1)
        return ResultOf(first);

    // Only a third step uses the product, but looking it up here makes a two-step string throw too
    // when it is not loaded.
    const Product& product = DesignLookups::RequireProductOf(design);
    const StepMatch second = GetSecondParameterMatch(design, first, steps[1]);
    return steps.size() == 2 ? ResultOf(second) : CheckThirdStep(product, second, steps);
}

} // namespace Helvard::Data::JoinParameters
