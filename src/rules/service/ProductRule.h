#pragma once

#include "rules/jsonlogic/Rule.h"
#include "rules/service/RuleVariables.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>

namespace Helvard::Data {

/// One rule of a rules file, compiled, with the policy for answers that cannot be used.
class ProductRule {
public:
    /// Throws when the rule is nested too deeply, or when compiling it takes more of `work` than is left.
    ProductRule(QString name, const nlohmann::ordered_json& rule, JsonLogic::CompileWork& work);

    const RuleVariables& Variables() const { return m_variables; }

    /// The answer as it is. A rule that cannot be evaluated is logged and throws `Failure`; one that runs past a limit
    /// of the evaluator is logged and answers `pastLimit`, as one that has no answer.
    JsonLogic::Value EvaluateUnsanitized(const JsonLogic::Value& parameters, const JsonLogic::Value& pastLimit) const;

    /// The rule's yes or no. A failure, a rule past a limit, or any other answer, is logged and gives the default.
    bool Evaluate(const JsonLogic::Value& parameters, bool defaultValue) const;

private:
    QString m_name;
    JsonLogic::Rule m_tree;
    RuleVariables m_variables;
};

} // namespace Helvard::Data
