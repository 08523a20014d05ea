/*
 * Supplies the operators that look names up in the data, report absent ones, or evaluate a rule
 * against other data, and registers them in a table. The native ones answer by reference, either
 * to a value that already exists or to `slot` once they have filled it, which spares copies but
 * makes lifetimes matter. `missing_some` instead returns a value, and gets its list by calling
 * whatever the table holds as `missing`.
 */
#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/IManageOperators.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/Path.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace JsonLogic {
namespace {

/// The value at the path that the name gives, read in its text form. A constant name was split when it was compiled.
const Value* LookUp(const Value& data, const Rule& nameRule, const Value& name)
{
    // A path split beforehand takes precedence, and `name` is then not read.
    if (const Path* path = nameRule.GetPath())
        return path->Find(data);
    const QString* text = name.IfText();
    return text ? Path::Find(data, *text) : Path::Find(data, TextForm(name));
}

const Value& Var(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    if (arguments.empty())
        return data;
    Value nameSlot;
    const Value& name = Evaluate(arguments.front(), data, nameSlot, evaluation);
    if (name.IsNull())
        return data;
    // A field that is present but null counts as not found here, so the default is used. The
    // default is evaluated only in that case.
    if (const Value* found = LookUp(data, arguments.front(), name); found && !found->IsNull())
        return *found;
    // Only a call with exactly two arguments has a default.
    return arguments.size() == 2 ? Evaluate(arguments.back(), data, slot, evaluation) : NullValue;
}

const Value& Missing(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    // Every name is evaluated before any is looked up. Constants, the names of most rules, need no copy.
    const bool allConstant = std::ranges::all_of(arguments, &Rule::Constant);
    const std::vector<Value> evaluated = allConstant ? std::vector<Value>() : EvaluateAll(arguments, data, evaluation);
    const auto name = [&](std::size_t index) -> const Value& {
        return allConstant ? *arguments[index].Constant() : evaluated[index];
    };

    // A list is spread into names only when it is the sole argument.
    const List* listed = arguments.size() == 1 ? name(0).IfList() : nullptr;
    // Counts names rather than arguments: one list of 40 names spends 40, before any lookup.
    evaluation.Spend(listed ? listed->items.size() : arguments.size());
    std::vector<Value> missing;
    // With null data every name is missing and is answered as it is, so a number stays a number;
    // the branches below answer text forms.
    if (data.IsNull()) {
        if (listed)
            missing.assign(listed->items.begin(), listed->items.end());
        for (std::size_t index = 0; !listed && index < arguments.size(); ++index)
            missing.push_back(name(index));
    } else if (listed) {
        for (const Value& item : listed->items) {
            const QString* text = item.IfText();
            // Unlike in `Var`, a field that is found holding null is not missing.
            if (!(text ? Path::Find(data, *text) : Path::Find(data, TextForm(item))))
                missing.emplace_back(TextForm(item));
        }
    } else {
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            if (!LookUp(data, arguments[index], name(index)))
                missing.emplace_back(TextForm(name(index)));
        }
    }
    slot = Value::ArrayOf(std::move(missing));
    return slot;
}

/// Asks the table for "missing" on every run, so that it follows a replacement of that operator.
Operation MissingSome(const IManageOperators& table)
{
    // Holds the table by reference, so the table must outlive the operation.
    return [&table](const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data) {
        const double minimum = ToNumber(evaluator.Apply(ArgumentAt(arguments, 0), data));
        const Rule& names = ArgumentAt(arguments, 1);
        // Looks at the rule as written: an expression that would yield an array is refused too.
        if (!names.IsArray())
            throw EvaluationError(u"The names of missing_some must be written as an array"_s);

        const Value missing = table.GetOperator(u"missing"_s)(evaluator, names.Children(), data);
        // Of 3 names with 1 missing, 2 are present: a minimum of 2 gives an empty array, a minimum
        // of 3 gives the missing name. Signed sizes keep the difference from wrapping round.
        const auto present = std::ssize(names.Children()) - std::ssize(ObjectExtensions::MakeEnumerable(missing));
        return static_cast<double>(present) >= minimum ? Value::ArrayOf({}) : missing;
    };
}

const Value& Local(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    if (arguments.empty())
        return NullValue;
    Value localSlot;
    const Value& local = Evaluate(arguments.front(), data, localSlot, evaluation);
    // A value that is not in `localSlot` outlives this call, so a result that points into it can
    // be passed on without a copy.
    if (&local != &localSlot)
        return arguments.size() == 1 ? local : Evaluate(arguments[1], local, slot, evaluation);

    // The value was made here, so what the second argument reads from it must be copied out before it goes.
    if (arguments.size() == 1) {
        slot = std::move(localSlot);
        return slot;
    }
    const Value& result = Evaluate(arguments[1], local, slot, evaluation);
    // The result may lie inside `localSlot`, which ends on return. One already in `slot` owns its
    // share and stays.
    if (&result != &slot)
        slot = Value(result);
    return slot;
}

const Value& PassThrough(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    // Evaluates the first argument only, and writes nothing out.
    return Evaluate(ArgumentAt(arguments, 0), data, slot, evaluation);
}

} // namespace

void AddDataOperators(IManageOperators& table)
{
    table.AddOperator(u"var"_s, NativeOperation{Var, true, true});
    table.AddOperator(u"missing"_s, NativeOperation{Missing, true});
    table.AddOperator(u"missing_some"_s, MissingSome(table));
    table.AddOperator(u"local"_s, NativeOperation{Local});
    table.AddOperator(u"log"_s, NativeOperation{PassThrough});
}

} // namespace JsonLogic
