#include "rules/jsonlogic/JsonLogicEvaluator.h"

namespace JsonLogic {

Rule JsonLogicEvaluator::Compile(const nlohmann::ordered_json& rule) const
{
    return {rule, m_operations};
}

Value JsonLogicEvaluator::Apply(const Rule& rule, const Value& data) const
{
    if (const Value* constant = rule.Constant())
        return *constant;
    return rule.GetOperation()(*this, rule.Children(), data);
}

Value JsonLogicEvaluator::ApplyJson(const nlohmann::ordered_json& rule, const nlohmann::ordered_json& data) const
{
    return Apply(Compile(rule), Value::FromJson(data));
}

} // namespace JsonLogic
