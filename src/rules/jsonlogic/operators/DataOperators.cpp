#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/operators/Operands.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace JsonLogic {
namespace {

const Value* GetItem(const List& list, QStringView step)
{
    const std::optional<std::int32_t> written = TryParseWholeNumber(step);
    if (!written)
        return nullptr;
    const std::int32_t index = list.heldInData ? std::max(*written, 0) : *written;
    return index >= 0 && index < std::ssize(list.items) ? &list.items[static_cast<std::size_t>(index)] : nullptr;
}

const Value* GetMember(const Value& owner, QStringView step)
{
    if (const Record* record = owner.IfRecord())
        return record->Find(step);
    const List* list = owner.IfList();
    return list ? GetItem(*list, step) : nullptr;
}

/// Follows a dotted path. A step that finds the value null ends the walk with that value; a null pointer means that a
/// step found nothing.
const Value* GetValueByName(const Value& data, QStringView path)
{
    if (path.isEmpty())
        return &data;
    const Value* current = &data;
    for (auto start = path.begin();;) {
        const auto end = std::find(start, path.end(), u'.');
        current = GetMember(*current, QStringView(start, end));
        if (!current || current->IsNull() || end == path.end())
            return current;
        start = end + 1;
    }
}

const Value* LookUp(const Value& data, const Value& name)
{
    const QString* path = name.IfText();
    return path ? GetValueByName(data, *path) : GetValueByName(data, TextForm(name));
}

Value Var(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    if (arguments.empty())
        return data;
    const Operand name(evaluator, arguments.front(), data);
    if (name->IsNull())
        return data;
    if (const Value* found = LookUp(data, *name); found && !found->IsNull())
        return *found;
    return arguments.size() == 2 ? evaluator.Apply(arguments.back(), data) : Value();
}

Value Missing(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const std::vector<Value> values = EvaluateAll(evaluator, arguments, data);
    const List* listed = values.size() == 1 ? values.front().IfList() : nullptr;
    const std::vector<Value>& names = listed ? listed->items : values;
    if (data.IsNull())
        return Value::ArrayOf(names);

    std::vector<Value> missing;
    for (const Value& name : names) {
        if (!LookUp(data, name))
            missing.emplace_back(TextForm(name));
    }
    return Value::ArrayOf(std::move(missing));
}

/// Asks the table for "missing" on every run, so that it follows a replacement of that operator.
Operation MissingSome(const IManageOperators& table)
{
    return [&table](const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data) {
        const double minimum = ToNumber(*Operand(evaluator, ArgumentAt(arguments, 0), data));
        const Rule& names = ArgumentAt(arguments, 1);
        if (!names.IsArray())
            throw EvaluationError(u"The names of missing_some must be written as an array"_s);

        const Value missing = table.GetOperator(u"missing"_s)(evaluator, names.Children(), data);
        const auto present = std::ssize(names.Children()) - std::ssize(ObjectExtensions::MakeEnumerable(missing));
        return static_cast<double>(present) >= minimum ? Value::ArrayOf({}) : missing;
    };
}

Value Local(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    if (arguments.empty())
        return {};
    const Value local = evaluator.Apply(arguments.front(), data);
    return arguments.size() == 1 ? local : evaluator.Apply(arguments[1], local);
}

Value PassThrough(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    return evaluator.Apply(ArgumentAt(arguments, 0), data);
}

} // namespace

void AddDataOperators(IManageOperators& table)
{
    table.AddOperator(u"var"_s, Var);
    table.AddOperator(u"missing"_s, Missing);
    table.AddOperator(u"missing_some"_s, MissingSome(table));
    table.AddOperator(u"local"_s, Local);
    table.AddOperator(u"log"_s, PassThrough);
}

} // namespace JsonLogic
