#include "rules/jsonlogic/Rule.h"

#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/IManageOperators.h"
#include "rules/jsonlogic/JsonLogicEvaluator.h"
#include "rules/jsonlogic/Path.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace JsonLogic {
namespace {

Operation FailWhenReached(const EvaluationError& error)
{
    return [error](const IProcessJsonLogic&, const Arguments&, const Value&) -> Value { throw error; };
}

/// An array with items to work out, among constants or not: its constants gathered in order, so that making it copies
/// them without reaching their rules, and works out each other item right where the array holds it.
struct ArrayPlan {
    /// Each item's constant, or null for an item worked out.
    std::vector<Value> constants;
    /// Whether each item is worked out.
    std::vector<std::uint8_t> computed;
    /// The array's nesting as its constants make it.
    int nesting = 1;
};

/// Makes an array from the plan that `PlanArray` left in its arguments.
const Value& BuildArray(const Arguments& items, const Value& data, Value& slot, Evaluation& evaluation)
{
    const auto& plan = *static_cast<const ArrayPlan*>(items.compiled.get());
    const std::size_t count = items.size();
    evaluation.Spend(count);
    ListBuilder list(count);
    int nesting = plan.nesting;
    const std::uint8_t* computed = plan.computed.data();
    for (std::size_t index = 0; index < count; ++index) {
        if (!computed[index]) {
            list.Add(plan.constants.data()[index]);
            continue;
        }
        Value& item = list.AddNull();
        if (const Value& result = Evaluate(items.data()[index], data, item, evaluation); &result != &item)
            item.CopyOver(result);
        nesting = std::max(nesting, item.Nesting() + 1);
    }
    list.FinishArrayIn(slot, nesting);
    return slot;
}

/// Plans an array, as its native needs; every array that is no constant is planned when it is compiled.
Native PlanArray(Arguments& items)
{
    auto plan = std::make_shared<ArrayPlan>();
    plan->constants.reserve(items.size());
    plan->computed.reserve(items.size());
    for (const Rule& item : items) {
        const Value* constant = item.Constant();
        plan->constants.push_back(constant ? *constant : Value());
        plan->computed.push_back(constant ? 0 : 1);
        if (constant)
            plan->nesting = std::max(plan->nesting, constant->Nesting() + 1);
    }
    items.compiled = std::move(plan);
    return BuildArray;
}

} // namespace

/// What the compilation of one rule shares between its parts: a path that the rule names twice is one path, so that
/// an operator can tell that two variables are the same.
struct Rule::Compilation {
    const IManageOperators& operators;
    std::map<QString, std::shared_ptr<const Path>> paths{};

    /// The path that a constant names, as "var" and "missing" read it; null for a constant that is read otherwise.
    std::shared_ptr<const Path> PathOf(const Value& constant)
    {
        const QString* text = constant.IfText();
        if (!text && !constant.IfDouble())
            return nullptr;
        const QString name = text ? *text : TextForm(constant);
        std::shared_ptr<const Path>& path = paths[name];
        if (!path)
            path = std::make_shared<const Path>(name);
        return path;
    }
};

void Evaluation::ThrowPastLimit()
{
    throw LimitError(u"The rule takes more than %1 steps"_s.arg(MaxWork));
}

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

const Operation& Rule::GetOperation() const
{
    static const Operation none;
    return m_rare ? m_rare->operation : none;
}

Rule::Rare& Rule::RareParts()
{
    if (!m_rare)
        m_rare = std::make_shared<Rare>();
    return *m_rare;
}

Rule::Rule(const ordered_json& json, const IManageOperators& operators)
{
    Compilation compilation{operators};
    *this = Rule(json, compilation, 1);
}

Rule::Rule(const ordered_json& json, Compilation& compilation, int nesting)
{
    if (nesting > MaxNesting)
        throw EvaluationError(u"The rule is nested too deeply"_s);

    if (json.is_array())
        CompileArray(json, compilation, nesting);
    else if (json.is_object())
        CompileCall(json, compilation, nesting);
    else
        m_constant = Value::FromJson(json);
}

void Rule::CompileArray(const ordered_json& array, Compilation& compilation, int nesting)
{
    m_isArray = true;
    CompileChildren(array, compilation, nesting);
    if (!std::ranges::all_of(m_children, &Rule::Constant)) {
        Bind(NativeOperation{.native = BuildArray, .specialize = PlanArray}, compilation);
        return;
    }
    std::vector<Value> items;
    items.reserve(m_children.size());
    for (const Rule& child : m_children)
        items.push_back(child.m_constant);
    m_constant = Value::IndexedArrayOf(std::move(items));
}

void Rule::CompileCall(const ordered_json& object, Compilation& compilation, int nesting)
{
    if (object.empty()) {
        Bind(FailWhenReached(EvaluationError(u"A rule object needs an operator"_s)), compilation);
        return;
    }
    const auto call = object.begin();
    CompileChildren(call.value(), compilation, nesting);
    Operation operation;
    try {
        operation = compilation.operators.GetOperator(QString::fromStdString(call.key()));
    } catch (const EvaluationError& error) {
        operation = FailWhenReached(error);
    }
    Bind(std::move(operation), compilation);
}

void Rule::CompileChildren(const ordered_json& json, Compilation& compilation, int nesting)
{
    if (!json.is_array()) {
        m_children.push_back(Rule(json, compilation, nesting + 1));
        return;
    }
    m_children.reserve(json.size());
    for (const ordered_json& item : json)
        m_children.push_back(Rule(item, compilation, nesting + 1));
}

void Rule::Bind(Operation operation, Compilation& compilation)
{
    Operation& bound = RareParts().operation;
    bound = std::move(operation);
    m_form = Form::Call;
    const auto* native = bound.target<NativeOperation>();
    if (!native)
        return;
    m_form = Form::Native;
    m_native = native->native;
    if (native->readsPaths) {
        for (Rule& child : m_children) {
            if (const Value* constant = child.Constant()) {
                if (std::shared_ptr<const Path> path = compilation.PathOf(*constant))
                    child.RareParts().path = std::move(path);
            }
        }
    }
    if (native->isVariable && m_children.size() == 1 && m_children.front().GetPath()) {
        m_form = Form::Variable;
        m_variable = m_children.front().GetPath();
    }
    if (const Native special = native->specialize ? native->specialize(m_children) : nullptr)
        m_native = special;
    if (!native->readsPaths)
        Fold(compilation);
}

void Rule::Fold(Compilation& compilation)
{
    // An operator of the table's own set reads the data only through "var" and "missing", so one whose arguments are
    // all constants gives the same value every time: it is worked out now, and handed out as it is from then on. One
    // that fails is left to fail when an evaluation reaches it.
    if (!std::ranges::all_of(m_children, &Rule::Constant))
        return;
    const JsonLogicEvaluator evaluator(compilation.operators);
    Evaluation evaluation{evaluator};
    Value slot;
    try {
        m_constant = Take(m_native(m_children, NullValue, slot, evaluation), slot);
    } catch (const EvaluationError&) {
        return;
    }
    // A list that is worked out now is searched as often as one that is written out.
    if (const List* list = m_constant.IfList(); list && !list->texts)
        m_constant = Value::IndexedArrayOf({list->items.begin(), list->items.end()});
    m_form = Form::Constant;
    m_native = nullptr;
    m_rare.reset();
    m_children.clear();
    m_children.compiled.reset();
}

} // namespace JsonLogic
