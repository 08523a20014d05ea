#pragma once

#include "rules/jsonlogic/IManageOperators.h"
#include "rules/jsonlogic/IProcessJsonLogic.h"

#include <nlohmann/json_fwd.hpp>

namespace JsonLogic {

/// Evaluates JsonLogic rules. It keeps no state between evaluations and writes no log.
class JsonLogicEvaluator final : public IProcessJsonLogic {
public:
    /// The table must outlive the evaluator and the rules it compiles.
    explicit JsonLogicEvaluator(const IManageOperators& operations) : m_operations(operations) {}

    Rule Compile(const nlohmann::ordered_json& rule) const;
    /// Compiles within the work that the rule shares with others; see `Rule`.
    Rule Compile(const nlohmann::ordered_json& rule, CompileWork& work) const;

    Value Apply(const Rule& rule, const Value& data) const override;

    /// Compiles and applies in one step, for a rule that is used once.
    Value ApplyJson(const nlohmann::ordered_json& rule, const nlohmann::ordered_json& data) const;

private:
    const IManageOperators& m_operations;
};

} // namespace JsonLogic
