#include "rules/jsonlogic/Rule.h"

#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/IManageOperators.h"
#include "rules/jsonlogic/operators/Operands.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace JsonLogic {
namespace {

Operation FailWhenReached(const EvaluationError& error)
{
    return [error](const IProcessJsonLogic&, const Arguments&, const Value&) -> Value { throw error; };
}

Value BuildArray(const IProcessJsonLogic& evaluator, const Arguments& items, const Value& data)
{
    return Value::ArrayOf(EvaluateAll(evaluator, items, data));
}

} // namespace

Rule::Rule(const ordered_json& json, const IManageOperators& operators) : Rule(json, operators, 1) {}

Rule::Rule(const ordered_json& json, const IManageOperators& operators, int nesting)
{
    if (nesting > MaxNesting)
        throw EvaluationError(u"The rule is nested too deeply"_s);

    if (json.is_array())
        CompileArray(json, operators, nesting);
    else if (json.is_object())
        CompileCall(json, operators, nesting);
    else
        m_constant = Value::FromJson(json);
}

void Rule::CompileArray(const ordered_json& array, const IManageOperators& operators, int nesting)
{
    m_isArray = true;
    CompileChildren(array, operators, nesting);
    if (!std::ranges::all_of(m_children, &Rule::Constant)) {
        m_operation = BuildArray;
        return;
    }
    std::vector<Value> items;
    items.reserve(m_children.size());
    for (const Rule& child : m_children)
        items.push_back(child.m_constant);
    m_constant = Value::IndexedArrayOf(std::move(items));
}

void Rule::CompileCall(const ordered_json& object, const IManageOperators& operators, int nesting)
{
    if (object.empty()) {
        m_operation = FailWhenReached(EvaluationError(u"A rule object needs an operator"_s));
        return;
    }
    const auto call = object.begin();
    CompileChildren(call.value(), operators, nesting);
    try {
        m_operation = operators.GetOperator(QString::fromStdString(call.key()));
    } catch (const EvaluationError& error) {
        m_operation = FailWhenReached(error);
    }
}

void Rule::CompileChildren(const ordered_json& json, const IManageOperators& operators, int nesting)
{
    if (!json.is_array()) {
        m_children.push_back(Rule(json, operators, nesting + 1));
        return;
    }
    m_children.reserve(json.size());
    for (const ordered_json& item : json)
        m_children.push_back(Rule(item, operators, nesting + 1));
}

} // namespace JsonLogic
