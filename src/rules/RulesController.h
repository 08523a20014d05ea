#pragma once

#include "data/Forward.h"
#include "data/IDesignRules.h"
#include "platform/core/ControllerBehaviour.h"
#include "platform/core/Routine.h"
#include "rules/jsonlogic/Value.h"
#include "rules/questions/RuleAnswers.h"
#include "rules/service/RuleType.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Helvard::Data {
class RuleLibrary;
class RuleSet;
namespace EvaluationParameters {
struct FilteringCandidate;
}
} // namespace Helvard::Data

namespace Helvard::Controllers {

/// Loads the rules file of each product release and answers questions from it. Answers are never cached. A question
/// that takes a context is about its current design and selected product. Main thread only.
///
/// Every question throws `Failure` when the design lacks a choice, a finish or a car shape that the rule needs. For a
/// product without any rules, each question answers as a rule that cannot be answered does, so that its designs can
/// still be opened and edited; that is logged once for each product and rule until the rules change.
class RulesController : public ControllerBehaviour<RulesController>, public Data::IDesignRules {
public:
    RulesController();
    ~RulesController() override;

    /// The names of the rules files of the current releases.
    static QStringList RuleFiles();

    /// Fetches the rules of the data store's products, or else reads their saved copies. The rules that it adds are
    /// there once it has ended; the releases that it names from the start. A release whose saved copy is on the device
    /// waits `standInSeconds` at most for its download, which then goes on and is saved for the next load.
    Routine LoadRulesFiles(double standInSeconds = std::numeric_limits<double>::infinity());

    /// Adds the rules of a release from elsewhere. As with a load, the set of a release that came first stays in force.
    void AddRuleSet(Data::RuleSet ruleSet);

    /// Null, after an error line, when neither the product's release nor the fallback release has rules.
    const Data::RuleSet* GetRuleSet(const Data::Product& product) const;
    const Data::RuleSet* GetRuleSet(const Data::IDataContext& context) const;

    // Yes/no questions. A rule that is missing, broken or answers something else is logged and counts as yes.

    bool EvaluateShapeValidity(const QString& shapeId, const Data::IDataContext& context) const;
    bool EvaluateCarShapeAndTypeCombinationValidity(const Data::IDataContext& context, const QString& shape,
                                                    const QString& type) const;
    bool EvaluateCopValidity(const QString& copId, const QString& copPlacement,
                             const Data::IDataContext& context) const;
    bool EvaluateCOPFinishValidity(const QString& finishId, const Data::GenericComponent& cop, const QString& position,
                                   const Data::IDataContext& context) const;
    bool EvaluateCeilingValidity(const QString& ceiling, const Data::Design& design,
                                 const Data::Product& product) override;
    bool EvaluateCeilingFinishValidity(const QString& finishId, const Data::Design& design,
                                       const Data::Product& product) override;
    bool EvaluateCeilingLightValidity(const QString& lightId, const Data::IDataContext& context) const;
    bool EvaluateWallFinishValidity(const QString& finishId, const QString& wallComponentType,
                                    const Data::IDataContext& context) const;
    bool EvaluateFloorFinishValidity(const Data::IDataContext& context, const QString& finishId) const;
    bool EvaluateSkirtingFinishValidity(const QString& finishId, const Data::IDataContext& context) const;
    bool EvaluateDoorValidity(const Data::IDataContext& context, const QString& doorId) const;
    bool EvaluateDoorFinishValidity(const Data::Design& design, const Data::Product& product,
                                    const QString& finishId) const;
    /// The rule names the exceptions, so this is its negation: a rule that cannot be answered gives false.
    bool EvaluateDoorFrameValidity(const Data::IDataContext& context, const QString& finishId) const;
    bool EvaluateDoorFrameLock(const Data::IDataContext& context) const;
    bool EvaluateHandrailValidity(const Data::Design& design, const Data::Product& product,
                                  const Data::GenericComponent& handrail) const;
    bool EvaluateHandrailFinishValidity(const QString& finishId, const QString& handrailId,
                                        const Data::IDataContext& context) const;
    bool EvaluateScreenFinishValidity(const Data::Product& product, const QString& screenId,
                                      const QString& finishId) const;

    // List questions. They throw when the rule is missing or broken, or when an entry has the wrong shape. An answer
    // that is no list gives an empty result, and so does a product without any rules.

    /// "LL1", "LL2", "LL3", or "GAP" for open joints; a null string when the rule answers neither a text nor yes or no.
    QString GetLaminateListForFinish(const Data::Product& product, const QString& finish) const;
    /// The panel joints, in centimetres along the wall.
    std::vector<float> GetWallPanelPositions(const Data::Design& design, const QString& wallType) const;
    QStringList GetInvalidCOPPositions(const Data::Design& design, const Data::Product& product) override;
    std::vector<Data::RailData> GetHandrailLengths(const Data::Design& design, const Data::Product& product,
                                                   const QString& wallComponentType) const;
    std::vector<Data::RailData> GetBufferRailLengths(const Data::Design& design, const Data::Product& product,
                                                     const QString& wallComponentType,
                                                     const QStringList& brPositions) const;
    Data::AccessoryData EvaluateAccessories(const Data::Design& design, const Data::Product& product) const;
    std::vector<Data::DisplayColorsPair> GetSignalizationDisplayOptions(const Data::Product& product,
                                                                        const QString& cop) const;
    /// The rule's list as it is: the options for the columns, the shapes and the finishes of the first COP's buttons.
    std::vector<JsonLogic::Value> GetButtonOptions(const Data::Product& product, const Data::Design& design) const;

private:
    bool IsComponentVisualizationFinishValid(const Data::ComponentVisualization& choice,
                                             const Data::Product& product) override;

    /// The product's rule set; null, after an error line the first time for this product and rule, without one.
    const Data::RuleSet* RuleSetFor(const Data::Product& product, Data::RuleType type) const;
    bool Allows(const Data::Product& product, Data::RuleType type, const JsonLogic::Value& parameters) const;
    bool PassesFilter(const Data::IDataContext& context, Data::VariousFilteringRuleType type,
                      const Data::EvaluationParameters::FilteringCandidate& candidate) const;
    /// The rule's answer; nothing when the product has no rules. One that runs past a limit of the evaluator answers
    /// `pastLimit`: an empty list unless given.
    std::optional<JsonLogic::Value> Ask(const Data::Product& product, Data::RuleType type,
                                        const JsonLogic::Value& parameters,
                                        const JsonLogic::Value* pastLimit = nullptr) const;
    void WarnOfMissingVariables(Data::RuleType type, const JsonLogic::Value& parameters) const;

    std::unique_ptr<Data::RuleLibrary> m_library;
    /// The products, by id, and rules for which the lack of rules has been logged.
    mutable std::set<std::pair<QString, Data::RuleType>> m_reportedWithoutRules;
};

} // namespace Helvard::Controllers
