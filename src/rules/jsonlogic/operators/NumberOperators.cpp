#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/operators/Operands.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace JsonLogic {
namespace {

/// Folds the arguments from the left. Fewer than two are padded with null in front, so that {"-": [5]} is 0 - 5.
template <class Step>
Value Fold(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data, Step step)
{
    if (arguments.empty())
        return step(Value(), Value());
    if (arguments.size() == 1)
        return step(Value(), *Operand(evaluator, arguments.front(), data));

    Value running = evaluator.Apply(arguments.front(), data);
    for (std::size_t index = 1; index < arguments.size(); ++index)
        running = step(running, *Operand(evaluator, arguments[index], data));
    return running;
}

Value AddOrJoin(const Value& running, const Value& next)
{
    const std::optional<double> left = TryToNumber(running);
    const std::optional<double> right = TryToNumber(next);
    if (left && right)
        return *left + *right;
    return QString((running.IsNull() ? QString() : TextForm(running)) + TextForm(next));
}

Value Add(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    return Fold(evaluator, arguments, data, AddOrJoin);
}

/// Arithmetic in which null counts as `defaultValue`.
template <class Reducer>
Operation ReduceDoubleArgs(double defaultValue, Reducer reducer)
{
    return [=](const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data) {
        const auto number = [=](const Value& value) { return value.IsNull() ? defaultValue : ToNumber(value); };
        return Fold(evaluator, arguments, data, [&](const Value& running, const Value& next) {
            return Value(reducer(number(running), number(next)));
        });
    };
}

template <class Better>
Value Extreme(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    double best = ToNumber(*Operand(evaluator, ArgumentAt(arguments, 0), data));
    for (std::size_t index = 1; index < arguments.size(); ++index)
        best = std::min(best, ToNumber(*Operand(evaluator, arguments[index], data)), Better());
    return best;
}

/// Whether every adjacent pair meets the criterion. All arguments are converted, also after a pair has failed.
template <class Criterion>
Value DoubleArgsSatisfy(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    bool satisfied = true;
    double previous = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const double current = TextToNumber(*Operand(evaluator, arguments[index], data));
        satisfied = satisfied && (index == 0 || Criterion()(previous, current));
        previous = current;
    }
    return satisfied;
}

Value Within(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const double first = ToNumber(*Operand(evaluator, ArgumentAt(arguments, 0), data));
    const double second = ToNumber(*Operand(evaluator, ArgumentAt(arguments, 1), data));
    const double distance = ToNumber(*Operand(evaluator, ArgumentAt(arguments, 2), data));
    return distance >= std::abs(first - second);
}

} // namespace

void AddNumberOperators(IManageOperators& table)
{
    table.AddOperator(u"+"_s, Add);
    table.AddOperator(u"-"_s, ReduceDoubleArgs(0, std::minus<>()));
    table.AddOperator(u"/"_s, ReduceDoubleArgs(1, std::divides<>()));
    table.AddOperator(u"*"_s, ReduceDoubleArgs(1, std::multiplies<>()));
    table.AddOperator(u"%"_s, ReduceDoubleArgs(1, [](double left, double right) { return std::fmod(left, right); }));
    table.AddOperator(u"max"_s, Extreme<std::greater<>>);
    table.AddOperator(u"min"_s, Extreme<std::less<>>);
    table.AddOperator(u"<"_s, DoubleArgsSatisfy<std::less<>>);
    table.AddOperator(u"<="_s, DoubleArgsSatisfy<std::less_equal<>>);
    table.AddOperator(u">"_s, DoubleArgsSatisfy<std::greater<>>);
    table.AddOperator(u">="_s, DoubleArgsSatisfy<std::greater_equal<>>);
    table.AddOperator(u"within"_s, Within);
}

} // namespace JsonLogic
