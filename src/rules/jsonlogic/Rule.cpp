#include "rules/jsonlogic/Rule.h"

#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/IManageOperators.h"
#include "rules/jsonlogic/JsonLogicEvaluator.h"
#include "rules/jsonlogic/Path.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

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

/// The values of an eager operator whose arguments each answer one of a few constants, for each way to choose them.
struct Choices {
    /// The constants that each argument can answer, one after the other.
    std::vector<const Value*> constants;
    /// Where each argument's constants end in `constants`.
    std::vector<std::uint32_t> ends;
    /// The value for the choice of each argument, the first argument's the most significant.
    std::vector<Value> values;
};

/// The most ways to choose for which an operator's values are worked out.
constexpr std::size_t MostChoices = 64;

/// The value of an eager operator that its arguments' choices lead to.
const Value& FromChoices(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const auto& choices = *static_cast<const Choices*>(arguments.compiled.get());
    std::size_t at = 0;
    std::uint32_t begin = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::uint32_t end = choices.ends[index];
        const Value* answer = &Evaluate(arguments.data()[index], data, slot, evaluation);
        std::uint32_t chosen = begin;
        while (chosen < end && choices.constants[chosen] != answer)
            ++chosen;
        // Each argument answers one of its constants, as "if" answers one of its branches.
        if (chosen == end) [[unlikely]]
            throw EvaluationError(u"An operator's argument answered none of its choices"_s);
        at = at * (end - begin) + (chosen - begin);
        begin = end;
    }
    const Value& value = choices.values[at];
    // As many steps as making the list would take.
    const List* list = value.IfList();
    evaluation.Spend(list ? list->items.size() : 1);
    return value;
}

} // namespace

/// What the compilation of one rule shares between its parts: a path that the rule names twice is one path, so that
/// an operator can tell that two variables are the same.
struct Rule::Compilation {
    const IManageOperators& operators;
    CompileWork& work;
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

Arguments& Arguments::operator=(Arguments&& other) noexcept
{
    if (this != &other) {
        // `other` may be the arguments of one of these rules, which are ended only once they are taken over.
        Arguments taken(std::move(other));
        Release();
        TakeFrom(taken);
    }
    return *this;
}

void Arguments::TakeFrom(Arguments& other) noexcept
{
    m_items = std::exchange(other.m_items, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    compiled = std::move(other.compiled);
}

void Arguments::reserve(std::size_t count)
{
    Q_ASSERT(m_size == 0);
    if (count <= m_capacity)
        return;
    if (count > std::numeric_limits<std::uint32_t>::max())
        throw EvaluationError(u"An operator has too many arguments"_s);
    Release();
    m_items = static_cast<Rule*>(::operator new (count * sizeof(Rule), std::align_val_t{alignof(Rule)}));
    m_capacity = static_cast<std::uint32_t>(count);
}

void Arguments::push_back(Rule&& rule)
{
    // Growing would move the rules, which must stay where they are made.
    Q_ASSERT(m_size < m_capacity);
    new (m_items + m_size) Rule(std::move(rule));
    ++m_size;
}

void Arguments::clear()
{
    Release();
    compiled.reset();
}

void Arguments::Release() noexcept
{
    for (Rule& item : *this)
        item.~Rule();
    if (m_items)
        ::operator delete (m_items, std::align_val_t{alignof(Rule)});
    m_items = nullptr;
    m_size = 0;
    m_capacity = 0;
}

Rule::Rule(Rule&& other) noexcept : m_form(other.m_form), m_isArray(other.m_isArray), m_rare(std::move(other.m_rare))
{
    if (m_form == Form::Constant)
        new (&m_constant) Value(std::move(other.m_constant));
    else
        new (&m_operator) Operator(std::move(other.m_operator));
}

Rule& Rule::operator=(Rule&& other) noexcept
{
    if (this != &other) {
        EndForm();
        m_form = other.m_form;
        m_isArray = other.m_isArray;
        m_rare = std::move(other.m_rare);
        if (m_form == Form::Constant)
            new (&m_constant) Value(std::move(other.m_constant));
        else
            new (&m_operator) Operator(std::move(other.m_operator));
    }
    return *this;
}

void Rule::EndForm() noexcept
{
    if (m_form == Form::Constant)
        m_constant.~Value();
    else
        m_operator.~Operator();
}

void Rule::BecomeOperator()
{
    if (m_form != Form::Constant)
        return;
    EndForm();
    new (&m_operator) Operator();
    m_form = Form::Call;
}

void Rule::BecomeConstant(Value constant)
{
    EndForm();
    new (&m_constant) Value(std::move(constant));
    m_form = Form::Constant;
}

const Operation& Rule::GetOperation() const
{
    static const Operation none;
    return m_rare ? m_rare->operation : none;
}

Rule::Rare& Rule::RareParts()
{
    if (!m_rare)
        m_rare = std::make_unique<Rare>();
    return *m_rare;
}

Rule::Rule(const ordered_json& json, const IManageOperators& operators, CompileWork& work)
{
    Compilation compilation{operators, work};
    *this = Rule(json, compilation, 1);
}

Rule::Rule(const ordered_json& json, const IManageOperators& operators)
{
    CompileWork work;
    *this = Rule(json, operators, work);
}

Rule::Rule(const ordered_json& json, Compilation& compilation, int nesting)
{
    if (nesting > MaxNesting)
        throw EvaluationError(u"The rule is nested too deeply"_s);

    // A rule that fails to be made is not ended as a whole, so what its form holds is ended here.
    try {
        if (json.is_array())
            CompileArray(json, compilation, nesting);
        else if (json.is_object())
            CompileCall(json, compilation, nesting);
        else
            m_constant = Value::FromJson(json);
    } catch (...) {
        EndForm();
        throw;
    }
}

void Rule::CompileArray(const ordered_json& array, Compilation& compilation, int nesting)
{
    m_isArray = true;
    BecomeOperator();
    CompileChildren(array, compilation, nesting);
    const Arguments& children = m_operator.arguments;
    if (!std::ranges::all_of(children, &Rule::Constant)) {
        Bind(NativeOperation{.native = BuildArray, .specialize = PlanArray, .eager = true}, compilation);
        return;
    }
    std::vector<Value> items;
    items.reserve(children.size());
    for (const Rule& child : children)
        items.push_back(child.m_constant);
    RareParts().items = std::move(m_operator.arguments);
    BecomeConstant(Value::IndexedArrayOf(std::move(items)));
}

void Rule::CompileCall(const ordered_json& object, Compilation& compilation, int nesting)
{
    BecomeOperator();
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
    Arguments& children = m_operator.arguments;
    if (!json.is_array()) {
        children.reserve(1);
        children.push_back(Rule(json, compilation, nesting + 1));
        return;
    }
    children.reserve(json.size());
    for (const ordered_json& item : json)
        children.push_back(Rule(item, compilation, nesting + 1));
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
    Arguments& children = m_operator.arguments;
    m_operator.native = native->native;
    if (native->readsPaths) {
        for (Rule& child : children) {
            if (const Value* constant = child.Constant()) {
                if (std::shared_ptr<const Path> path = compilation.PathOf(*constant))
                    child.RareParts().path = std::move(path);
            }
        }
    }
    if (native->isVariable && children.size() == 1 && children.front().GetPath()) {
        m_form = Form::Variable;
        m_operator.variable = children.front().GetPath();
    }
    if (const Native special = native->specialize ? native->specialize(children) : nullptr)
        m_operator.native = special;
    if (native->readsPaths)
        return;
    // Folding ends the operation, which `native` is part of.
    const bool eager = native->eager;
    Fold(compilation);
    if (eager && m_form == Form::Native)
        ChooseAmongValues(m_rare->operation, compilation);
}

bool Rule::AddChoices(std::vector<const Value*>& constants) const
{
    if (m_form == Form::Constant) {
        constants.push_back(&m_constant);
        return true;
    }
    // An operator whose values were worked out answers one of them.
    if (m_operator.native == FromChoices) {
        for (const Value& value : static_cast<const Choices*>(m_operator.arguments.compiled.get())->values)
            constants.push_back(&value);
        return true;
    }
    const auto* native = m_rare ? m_rare->operation.target<NativeOperation>() : nullptr;
    const Arguments& branches = m_operator.arguments;
    if (!native || !native->choosesBranch || branches.size() < 2)
        return false;
    for (std::size_t index = 1; index < branches.size(); index += 2) {
        if (!branches[index].AddChoices(constants))
            return false;
    }
    if (branches.size() % 2 == 0) {
        constants.push_back(&NullValue);
        return true;
    }
    return branches.back().AddChoices(constants);
}

void Rule::ChooseAmongValues(const Operation& operation, Compilation& compilation)
{
    const Arguments& arguments = m_operator.arguments;
    auto choices = std::make_shared<Choices>();
    std::size_t ways = 1;
    for (const Rule& argument : arguments) {
        if (!argument.AddChoices(choices->constants))
            return;
        const std::size_t count = choices->constants.size() - (choices->ends.empty() ? 0 : choices->ends.back());
        ways *= count;
        if (ways > MostChoices)
            return;
        choices->ends.push_back(static_cast<std::uint32_t>(choices->constants.size()));
    }
    // Each way to choose, with the first argument's choice the most significant, as `FromChoices` counts them.
    choices->values.reserve(ways);
    for (std::size_t way = 0; way < ways; ++way) {
        std::vector<const Value*> chosen(arguments.size());
        std::size_t rest = way;
        for (std::size_t index = arguments.size(); index-- > 0;) {
            const std::uint32_t begin = index == 0 ? 0 : choices->ends[index - 1];
            const std::uint32_t count = choices->ends[index] - begin;
            chosen[index] = choices->constants[begin + rest % count];
            rest /= count;
        }
        Rule made{Value()};
        made.BecomeOperator();
        made.m_isArray = m_isArray;
        made.m_operator.arguments.reserve(chosen.size());
        for (const Value* constant : chosen)
            made.m_operator.arguments.push_back(Rule(*constant));
        made.Bind(operation, compilation);
        // A value that cannot be made, such as one nested too deeply, is left to fail when an evaluation reaches it.
        const Value* value = made.Constant();
        if (!value)
            return;
        choices->values.push_back(*value);
    }
    m_operator.arguments.compiled = std::move(choices);
    m_operator.native = FromChoices;
}

void Rule::Fold(Compilation& compilation)
{
    // An operator of the table's own set reads the data only through "var" and "missing", so one whose arguments are
    // all constants gives the same value every time: it is worked out now, and handed out as it is from then on. One
    // that fails is left to fail when an evaluation reaches it.
    const Arguments& children = m_operator.arguments;
    if (!std::ranges::all_of(children, &Rule::Constant))
        return;
    const JsonLogicEvaluator evaluator(compilation.operators);
    // Within what is left of the compiling's work, which may be less than an evaluation has.
    std::int64_t& left = compilation.work.left;
    const std::int64_t allowed = std::min(MaxWork, left);
    Evaluation evaluation{evaluator, allowed};
    Value slot;
    Value folded;
    try {
        folded = Take(m_operator.native(children, NullValue, slot, evaluation), slot);
    } catch (const LimitError&) {
        const bool runOut = allowed == left;
        left -= allowed - evaluation.work;
        if (runOut)
            throw LimitError(u"Compiling the rules takes more than %1 steps"_s.arg(MaxCompileWork));
        return;
    } catch (const EvaluationError&) {
        left -= allowed - evaluation.work;
        return;
    }
    left -= allowed - evaluation.work;
    // A list that is worked out now is searched as often as one that is written out.
    if (const List* list = folded.IfList(); list && !list->texts) {
        left -= static_cast<std::int64_t>(list->items.size());
        folded = Value::IndexedArrayOf({list->items.begin(), list->items.end()});
    }
    m_rare.reset();
    BecomeConstant(std::move(folded));
}

} // namespace JsonLogic
