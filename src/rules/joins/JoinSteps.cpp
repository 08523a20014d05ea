/*
 * Matches the steps of a join string against a design. The first step is either a keyword, which
 * yields only a kind, or text that names choices of the design. The second step is read according
 * to the kind of the first and, where that found choices, searches only those. The caller
 * therefore has to hand the first StepMatch on unchanged. Text that matches nothing gives the kind
 * None, while missing data that a step depends on may throw a Failure.
 */
#include "rules/joins/JoinSteps.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/reference/Country.h"
#include "data/store/DataStore.h"
#include "platform/core/Log.h"
#include "rules/design/DesignLookups.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace Helvard::Data::JoinParameters {
namespace {

constexpr QStringView ExtraFeaturesKeyWord = u"EXTRAFEATURES";
constexpr QStringView EmergencyCommunications = u"247-EMERGENCY-COMMUNICATIONS";

/// One way in which a step can name a choice.
struct ChoiceTest {
    // The kind reported when the test passes, which in turn decides how the next step is read.
    ParameterMatch kind;
    bool (*passes)(const ComponentVisualization& choice, const QString& step);
};

bool IsComponent(const ComponentVisualization& choice, const QString& step)
{
    // The one test here that ignores case on both sides.
    return choice.component.compare(step, Qt::CaseInsensitive) == 0;
}

bool HasPartComponent(const ComponentVisualization& choice, const QString& step)
{
    return std::ranges::any_of(choice.parts, [&](const PartPtr& part) {
        // Only the part's side is put in upper case, so a part "ab1" matches the step "AB1" but
        // not "ab1". Parts without a component are passed over, or an empty step would match them.
        return !part->component.isEmpty() && part->component.toUpper() == step;
    });
}

bool IsOfType(const ComponentVisualization& choice, const QString& step)
{
    return choice.componentType == step;
}

bool HasPartOfType(const ComponentVisualization& choice, const QString& step)
{
    return std::ranges::any_of(choice.parts,
                               [&](const PartPtr& part) { return part->componentType == step || part->type == step; });
}

bool HasPartFinish(const ComponentVisualization& choice, const QString& step)
{
    return std::ranges::any_of(choice.parts, [&](const PartPtr& part) { return part->finish == step; });
}

bool StandsAt(const ComponentVisualization& choice, const QString& step)
{
    // The step must be a known position as well as one that the choice holds.
    return DataConstants::TransformPosition::AllPositions.contains(step) && choice.positions.contains(step);
}

// The order is the precedence in CheckComponentSubmatch: a later test is tried only when the
// earlier ones found no choice at all.
constexpr std::array ComponentTests{
    ChoiceTest{ParameterMatch::ComponentMatch, IsComponent},
    ChoiceTest{ParameterMatch::ComponentPartMatch, HasPartComponent},
    ChoiceTest{ParameterMatch::ComponentTypeMatch, IsOfType},
    ChoiceTest{ParameterMatch::PartTypeMatch, HasPartOfType},
    ChoiceTest{ParameterMatch::PartFinishMatch, HasPartFinish},
};

// Collects every choice that passes, in the order of the targets. The kind stays None when there
// is none.
StepMatch Matching(const ChoiceTest& test, const QString& step, const Design::Choices& targets)
{
    StepMatch match;
    for (const ComponentVisualizationPtr& choice : targets) {
        if (test.passes(*choice, step)) {
            match.kind = test.kind;
            match.choices.push_back(choice);
        }
    }
    return match;
}

// The match carries no choices, so a later step that searches the previous choices finds nothing
// after it.
StepMatch MatchIf(bool holds, ParameterMatch kind)
{
    return {holds ? kind : ParameterMatch::None};
}

bool IsMixedFinish(const Design& design, const QString& finishId)
{
    FinishPtr finish = DesignLookups::RequireProductOf(design).FindFinish(finishId);
    // Finishes that the product lacks may still be among the data store's custom ones. An id found
    // in neither counts as not mixed.
    if (!finish)
        finish = DataStore::Instance().CustomFinishes().Get(finishId);
    return finish && finish->mixed;
}

StepMatch MatchFloor(const Design& design, const QString& parameter)
{
    const QString& floorType = DataConstants::ComponentType::Floor;
    if (parameter == u"MATERIALS") {
        // Called only for its Failure when the design has no floor; without it the next line could
        // put a null pointer among the choices.
        DesignLookups::RequireChoice(design, floorType);
        return {ParameterMatch::MaterialCheck, {design.TryGetComponentOfType(floorType)}};
    }
    return MatchIf(parameter == u"MIXED" && IsMixedFinish(design, DesignLookups::FinishOf(design, floorType)),
                   ParameterMatch::MixedFinish);
}

StepMatch MatchFinishType(const Design& design, const QString& parameter, const Design::Choices& targets)
{
    // Only the first choice's finish is judged. The targets must not be empty, as at(0) throws
    // otherwise.
    const QString& finishId = targets.at(0)->Finish();
    const FinishPtr finish = DesignLookups::RequireProductOf(design).FindFinish(finishId);
    if (!finish) {
        Log::Error(u"Cannot find finish %1"_s.arg(finishId));
        return {};
    }
    // Each finish answers to two words: one that is mixed and not custom matches both MIXED and
    // NOT-CUSTOM.
    return MatchIf(parameter == (finish->mixed ? u"MIXED"_s : u"NOT-MIXED"_s) ||
                       parameter == (finish->custom ? u"CUSTOM"_s : u"NOT-CUSTOM"_s),
                   ParameterMatch::FinishTypeMatch);
}

StepMatch MatchCountry(const QString& parameter)
{
    const std::optional<Country> country = DataStore::Instance().SelectedCountry();
    // Without a selected country no code matches.
    return MatchIf(country && country->alpha3 == parameter, ParameterMatch::Country);
}

StepMatch MatchPositionOrComponent(const QString& parameter, const Design::Choices& targets)
{
    // Positions go first, so a step that is both a position of a choice and the name of a
    // component or part is read as the position.
    const StepMatch match = Matching({ParameterMatch::PositionMatch, StandsAt}, parameter, targets);
    return match.kind != ParameterMatch::None ? match : CheckComponentSubmatch(parameter, targets);
}

} // namespace

StepMatch GetFirstParameterMatch(const Design& design, const QString& parameter)
{
    // The keys are views of literals, which live as long as the program, so the static table can
    // hold them without copies.
    static const QHash<QStringView, ParameterMatch> Keywords{
        {ExtraFeaturesKeyWord, ParameterMatch::ExtraFeature},
        {u"MAT_CAR_FLOORING", ParameterMatch::FloorMaterial},
        {u"CAR_SHAPE", ParameterMatch::CarShape},
        {u"COUNTRY", ParameterMatch::Country},
        {u"DESIGN", ParameterMatch::Design},
        {u"PRODUCT", ParameterMatch::Product},
    };
    // A keyword wins over a component of the same name, but only if the whole step equals it, case
    // included.
    if (const auto keyword = Keywords.find(parameter); keyword != Keywords.end())
        return {*keyword};
    return CheckComponentSubmatch(parameter, design.components);
}

StepMatch GetSecondParameterMatch(const Design& design, const StepMatch& previous, const QString& parameter)
{
    switch (previous.kind) {
    case ParameterMatch::ExtraFeature:
        return MatchIf(parameter == EmergencyCommunications &&
                           design.extraFeatures.contains(DataConstants::ExtraFeatures::EnaEmergency),
                       ParameterMatch::EmergencyMatch);
    case ParameterMatch::FloorMaterial: return MatchFloor(design, parameter);
    case ParameterMatch::CarShape: return MatchIf(parameter == design.carShape, ParameterMatch::CarShape);
    case ParameterMatch::Country: return MatchCountry(parameter);
    case ParameterMatch::FinishTypeMatch: return MatchFinishType(design, parameter, previous.choices);
    case ParameterMatch::ComponentMatch:
    case ParameterMatch::ComponentTypeMatch: return MatchPositionOrComponent(parameter, previous.choices);
    case ParameterMatch::Product:
        // PRODUCT followed by EXTRAFEATURES gives the same match as EXTRAFEATURES alone, so
        // passing that result back in lets the next step test for emergency communications. Any
        // other text falls through to the baseline id, and a match there is reported as Design,
        // not Product.
        if (parameter == ExtraFeaturesKeyWord)
            return {ParameterMatch::ExtraFeature};
        [[fallthrough]];
    case ParameterMatch::Design: return MatchIf(parameter == design.baselineId, ParameterMatch::Design);
    // Covers the matches by part and by position, whose choices are searched again. After None
    // there are no choices, so the result is None too.
    default: return CheckComponentSubmatch(parameter, previous.choices);
    }
}

StepMatch CheckComponentSubmatch(const QString& parameter, const Design::Choices& targets)
{
    for (const ChoiceTest& test : ComponentTests) {
        // Kinds are never mixed: if one choice has the component X and another only a part X, just
        // the first is returned.
        if (StepMatch match = Matching(test, parameter, targets); match.kind != ParameterMatch::None)
            return match;
    }
    return {};
}

} // namespace Helvard::Data::JoinParameters
