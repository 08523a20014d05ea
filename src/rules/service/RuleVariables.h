#pragma once

#include "rules/jsonlogic/Rule.h"
#include "rules/service/RuleType.h"

#include <QStringList>
#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace Helvard::Data {

/// The variables that a rule reads. Checking them tells when a rules file expects more than this version of the app
/// offers, which the rule itself would hide by reading null.
class RuleVariables {
public:
    /// The rule must have been compiled without error, which bounds its depth.
    explicit RuleVariables(const nlohmann::ordered_json& rule);

    /// Warns of the variables that the data object lacks, and answers them. Never throws.
    QStringList HasMissingVariables(const JsonLogic::Value& parameters, RuleType type) const;

private:
    /// Empty when a variable is written in a form that cannot be quoted; `m_queryError` then says so.
    std::optional<JsonLogic::Rule> m_query;
    QString m_queryError;
};

} // namespace Helvard::Data
