#include "rules/jsonlogic/JsonLogicEvaluator.h"

#include "rules/jsonlogic/Evaluation.h"

namespace JsonLogic {

Rule JsonLogicEvaluator::Compile(const nlohmann::ordered_json& rule) const
{
    return {rule, m_operations};
}

Rule JsonLogicEvaluator::Compile(const nlohmann::ordered_json& rule, CompileWork& work) const
{
    return {rule, m_operations, work};
}

Value JsonLogicEvaluator::Apply(const Rule& rule, const Value& data) const
{
    Evaluation evaluation{*this};
    // The result is made where the caller receives it, unless it is a value that lives elsewhere, which is copied.
    Value result;
    if (const Value& answer = Evaluate(rule, data, result, evaluation); &answer != &result)
        result.CopyOver(answer);
    return result;
}

Value JsonLogicEvaluator::ApplyJson(const nlohmann::ordered_json& rule, const nlohmann::ordered_json& data) const
{
    return Apply(Compile(rule), Value::FromJson(data));
}

} // namespace JsonLogic
