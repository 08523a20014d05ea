#include "rules/jsonlogic/JsonLogicEvaluator.h"

#include "rules/jsonlogic/Evaluation.h"

namespace JsonLogic {

Rule JsonLogicEvaluator::Compile(const nlohmann::ordered_json& rule) const
{
    return {rule, m_operations};
}

Value JsonLogicEvaluator::Apply(const Rule& rule, const Value& data) const
{
    Evaluation evaluation{*this};
    Value slot;
    return Take(Evaluate(rule, data, slot, evaluation), slot);
}

Value JsonLogicEvaluator::ApplyJson(const nlohmann::ordered_json& rule, const nlohmann::ordered_json& data) const
{
    return Apply(Compile(rule), Value::FromJson(data));
}

} // namespace JsonLogic
