#include "rules/jsonlogic/Rule.h"

#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/IManageOperators.h"
#include "rules/jsonlogic/Path.h"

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

const Value& BuildArray(const Arguments& items, const Value& data, Value& slot, Evaluation& evaluation)
{
    slot = Value::ArrayOf(EvaluateAll(items, data, evaluation));
    return slot;
}

/// The path that a constant names, as "var" and "missing" read it; null for a constant that is read otherwise.
std::shared_ptr<const Path> PathOf(const Value& constant)
{
    if (const QString* text = constant.IfText())
        return std::make_shared<const Path>(*text);
    if (constant.IfDouble())
        return std::make_shared<const Path>(TextForm(constant));
    return nullptr;
}

} // namespace

const Value& CallOperation(const Rule& rule, const Value& data, Value& slot, Evaluation& evaluation)
{
    slot = rule.GetOperation()(evaluation.evaluator, rule.Children(), data);
    return slot;
}

Value NativeOperation::operator()(const IProcessJsonLogic& evaluator, const Arguments& arguments,
                                  const Value& data) const
{
    Evaluation evaluation{evaluator};
    Value slot;
    return Take(native(arguments, data, slot, evaluation), slot);
}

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
        Bind(NativeOperation{BuildArray});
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
        Bind(FailWhenReached(EvaluationError(u"A rule object needs an operator"_s)));
        return;
    }
    const auto call = object.begin();
    CompileChildren(call.value(), operators, nesting);
    try {
        Bind(operators.GetOperator(QString::fromStdString(call.key())));
    } catch (const EvaluationError& error) {
        Bind(FailWhenReached(error));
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

void Rule::Bind(Operation operation)
{
    m_operation = std::move(operation);
    m_form = Form::Call;
    const auto* native = m_operation.target<NativeOperation>();
    if (!native)
        return;
    m_form = Form::Native;
    m_native = native->native;
    if (native->readsPaths) {
        for (Rule& child : m_children) {
            if (const Value* constant = child.Constant())
                child.m_path = PathOf(*constant);
        }
    }
    if (native->isVariable && m_children.size() == 1 && m_children.front().m_path)
        m_form = Form::Variable;
    if (const Native special = native->specialize ? native->specialize(m_children) : nullptr)
        m_native = special;
}

} // namespace JsonLogic
