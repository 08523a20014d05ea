#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/operators/Operands.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace JsonLogic::ObjectExtensions;

namespace JsonLogic {
namespace {

/// The second argument, applied with an item as its data.
Value ApplyToItem(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& item)
{
    return evaluator.Apply(ArgumentAt(arguments, 1), item);
}

Value Map(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const Operand source(evaluator, ArgumentAt(arguments, 0), data);
    std::vector<Value> mapped;
    if (!source->IsNull()) {
        for (const Value& item : MakeEnumerable(*source))
            mapped.push_back(ApplyToItem(evaluator, arguments, item));
    }
    return Value::ArrayOf(std::move(mapped));
}

Value Filter(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const Operand source(evaluator, ArgumentAt(arguments, 0), data);
    if (source->IsNull())
        return {};
    std::vector<Value> kept;
    for (const Value& item : MakeEnumerable(*source)) {
        if (IsTruthy(ApplyToItem(evaluator, arguments, item)))
            kept.push_back(item);
    }
    return Value::ArrayOf(std::move(kept));
}

Value Reduce(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    Value accumulator = evaluator.Apply(ArgumentAt(arguments, 2), data);
    const Operand source(evaluator, arguments.front(), data);
    if (!IsEnumerable(*source))
        return accumulator;
    for (const Value& item : MakeEnumerable(*source)) {
        const Value step = Value::RecordOf({{u"current"_s, item}, {u"accumulator"_s, accumulator}});
        accumulator = ApplyToItem(evaluator, arguments, step);
    }
    return accumulator;
}

auto ItemTest(const IProcessJsonLogic& evaluator, const Arguments& arguments)
{
    return [&](const Value& item) { return ToBoolean(ApplyToItem(evaluator, arguments, item)); };
}

Value All(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const Operand source(evaluator, ArgumentAt(arguments, 0), data);
    const std::vector<Value>& items = MakeEnumerable(*source);
    return !items.empty() && std::ranges::all_of(items, ItemTest(evaluator, arguments));
}

template <bool Expected>
Value AnyItem(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const Operand source(evaluator, ArgumentAt(arguments, 0), data);
    return std::ranges::any_of(MakeEnumerable(*source), ItemTest(evaluator, arguments)) == Expected;
}

Value Merge(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    std::vector<Value> merged;
    for (const Rule& argument : arguments) {
        const Operand value(evaluator, argument, data);
        if (const List* list = value->IfList())
            merged.insert(merged.end(), list->items.begin(), list->items.end());
        else
            merged.push_back(*value);
    }
    return Value::ArrayOf(std::move(merged));
}

Value In(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const Operand needle(evaluator, ArgumentAt(arguments, 0), data);
    const Operand haystack(evaluator, ArgumentAt(arguments, 1), data);
    if (const QString* text = haystack->IfText()) {
        const QString part = TextForm(*needle);
        return part.isEmpty() || text->contains(part);
    }
    return Contains(*haystack, *needle);
}

} // namespace

void AddListOperators(IManageOperators& table)
{
    table.AddOperator(u"map"_s, Map);
    table.AddOperator(u"filter"_s, Filter);
    table.AddOperator(u"reduce"_s, Reduce);
    table.AddOperator(u"all"_s, All);
    table.AddOperator(u"none"_s, AnyItem<false>);
    table.AddOperator(u"some"_s, AnyItem<true>);
    table.AddOperator(u"merge"_s, Merge);
    table.AddOperator(u"in"_s, In);
}

} // namespace JsonLogic
