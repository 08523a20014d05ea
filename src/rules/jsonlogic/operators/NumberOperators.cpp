/*
 * Computes the arithmetic, ordering and range operators and registers them by name in the operator
 * table. A native evaluates its arguments from left to right and answers by reference, either to
 * the slot its caller passed or to a boolean. Because an evaluated argument may itself lie in the
 * slot handed to `Evaluate`, a slot is reused only after its value has been converted to a double.
 * "-", "/", "*" and "%" carry a second native for two operands that need no evaluation, and both
 * natives must give the same result. `OrderOf` leads back from a comparison's native to the order
 * it tests.
 */
#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace JsonLogic {
namespace {

// Adds when both sides convert to numbers, else joins their texts, so the place of a text in the
// fold matters: 1, 2, "x" gives 3 and then "3x", while "x", 1, 2 gives "x1" and then "x12".
Value AddOrJoin(const Value& running, const Value& next, Evaluation& evaluation)
{
    const std::optional<double> left = TryToNumber(running);
    const std::optional<double> right = TryToNumber(next);
    if (left && right)
        return *left + *right;
    // A null running value joins as nothing, so the null that pads a lone argument leaves no trace
    // in its text: {"+": ["x"]} is "x".
    QString joined = (running.IsNull() ? QString() : TextForm(running)) + TextForm(next);
    // Charged for the whole joined text at each step, so a long fold pays again for the characters
    // it already holds.
    evaluation.Spend(static_cast<std::size_t>(joined.size()));
    return joined;
}

/// Folds the arguments from the left. Fewer than two are padded with null in front, so that {"+": [5]} is null + 5.
const Value& Add(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    if (arguments.size() < 2) {
        Value nextSlot;
        slot = AddOrJoin(NullValue,
                         arguments.empty() ? NullValue : Evaluate(arguments.front(), data, nextSlot, evaluation),
                         evaluation);
        return slot;
    }
    Value runningSlot;
    Value running = Take(Evaluate(arguments.front(), data, runningSlot, evaluation), runningSlot);
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        Value nextSlot;
        running = AddOrJoin(running, Evaluate(arguments[index], data, nextSlot, evaluation), evaluation);
    }
    slot = std::move(running);
    return slot;
}

/// Arithmetic in which null counts as `DefaultValue`, folded from the left and padded as "+" is, so that {"-": [5]}
/// is 0 - 5. Each argument is evaluated before the one before it is converted.
template <int DefaultValue, class Reducer>
const Value& ReduceDoubleArgs(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const auto number = [](const Value& value) { return value.IsNull() ? DefaultValue : ToNumber(value); };
    Value nextSlot;
    if (arguments.size() < 2) {
        const double only =
            arguments.empty() ? DefaultValue : number(Evaluate(arguments.front(), data, nextSlot, evaluation));
        // {"/": [4]} is 1 / 4 = 0.25, and {"*": []} is 1 * 1 = 1.
        slot = Reducer()(DefaultValue, only);
        return slot;
    }
    // `first` may still refer into its slot while the second argument is evaluated, so the two
    // need separate slots. From the third argument on, `nextSlot` can be shared, as its value is
    // already folded into `running`.
    Value firstSlot;
    const Value& first = Evaluate(arguments.front(), data, firstSlot, evaluation);
    const Value& second = Evaluate(arguments[1], data, nextSlot, evaluation);
    double running = number(first);
    running = Reducer()(running, number(second));
    for (std::size_t index = 2; index < arguments.size(); ++index)
        running = Reducer()(running, number(Evaluate(arguments[index], data, nextSlot, evaluation)));
    slot.SetNumber(running);
    return slot;
}

/// The same for two arguments that are each a variable or a constant, which are read in place, without a slot.
template <int DefaultValue, class Reducer>
const Value& ReduceTwoInPlace(const Arguments& arguments, const Value& data, Value& slot, Evaluation&)
{
    // The constant is dereferenced unchecked, so this may only run on arguments that
    // `SpecializeReduce` has accepted.
    const auto number = [&data](const Rule& argument) {
        const Path* variable = argument.VariablePath();
        const Value& value = variable ? ReadVariable(*variable, data) : *argument.Constant();
        return value.IsNull() ? DefaultValue : ToNumber(value);
    };
    // Converted in a statement of its own, which fixes that the left operand is converted before
    // the right.
    const double left = number(arguments.data()[0]);
    slot.SetNumber(Reducer()(left, number(arguments.data()[1])));
    return slot;
}

// Null means that the in-place native does not fit: the count is not two, or an operand is itself
// an operation and has to be evaluated.
template <int DefaultValue, class Reducer>
Native SpecializeReduce(Arguments& arguments)
{
    const auto readInPlace = [](const Rule& argument) { return argument.VariablePath() || argument.Constant(); };
    if (arguments.size() != 2 || !std::ranges::all_of(arguments, readInPlace))
        return nullptr;
    return ReduceTwoInPlace<DefaultValue, Reducer>;
}

template <int DefaultValue, class Reducer>
NativeOperation ReduceOperation()
{
    return {.native = ReduceDoubleArgs<DefaultValue, Reducer>, .specialize = SpecializeReduce<DefaultValue, Reducer>};
}

// The result takes the sign of the left operand and keeps fractions: -7 % 3 is -1, and 5.5 % 2 is
// 1.5.
struct Remainder {
    double operator()(double left, double right) const { return std::fmod(left, right); }
};

// `std::min` picks whichever value `Better` puts first, so `std::greater` yields the maximum: for
// 3 and 7, 7 > 3 holds and 7 is kept. A NaN never compares as better, so a later one is passed
// over, while one in first place stays. Without arguments, `ArgumentAt` throws.
template <class Better>
const Value& Extreme(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    double best = ToNumber(Evaluate(ArgumentAt(arguments, 0), data, slot, evaluation));
    for (std::size_t index = 1; index < arguments.size(); ++index)
        best = std::min(best, ToNumber(Evaluate(arguments[index], data, slot, evaluation)), Better());
    slot = best;
    return slot;
}

/// Whether every adjacent pair meets the criterion. All arguments are converted, also after a pair has failed.
template <class Criterion>
const Value& DoubleArgsSatisfy(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    bool satisfied = true;
    double previous = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const double current = TextToNumber(Evaluate(arguments[index], data, slot, evaluation));
        // The first argument has nothing before it to compare with, so none or one gives true. For
        // "<" with 1, 5, 3, the pair 1 < 5 holds, 5 < 3 fails, and the answer is false.
        satisfied = satisfied && (index == 0 || Criterion()(previous, current));
        previous = current;
    }
    return Boolean(satisfied);
}

// The bound is inclusive: 5 and 8 with distance 3 give 3 >= 3, which is true. A negative distance
// is never met. Fewer than three arguments throw, and further ones are not evaluated.
const Value& Within(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const double first = ToNumber(Evaluate(ArgumentAt(arguments, 0), data, slot, evaluation));
    const double second = ToNumber(Evaluate(ArgumentAt(arguments, 1), data, slot, evaluation));
    const double distance = ToNumber(Evaluate(ArgumentAt(arguments, 2), data, slot, evaluation));
    return Boolean(distance >= std::abs(first - second));
}

} // namespace

std::optional<Order> OrderOf(Native native)
{
    // Natives are recognised by function address, so each entry must name the very instantiation
    // that `AddNumberOperators` registers for that operator.
    constexpr std::array<std::pair<Native, Order>, 4> Orders{{
        {DoubleArgsSatisfy<std::less<>>, Order::Less},
        {DoubleArgsSatisfy<std::less_equal<>>, Order::LessOrEqual},
        {DoubleArgsSatisfy<std::greater<>>, Order::Greater},
        {DoubleArgsSatisfy<std::greater_equal<>>, Order::GreaterOrEqual},
    }};
    for (const auto& [orders, order] : Orders) {
        if (native == orders)
            return order;
    }
    return std::nullopt;
}

// The first template argument is what null counts as and what pads a short list: {"-": [null, 3]}
// is 0 - 3, while {"*": [null, 3]} is 1 * 3.
void AddNumberOperators(IManageOperators& table)
{
    table.AddOperator(u"+"_s, NativeOperation{Add});
    table.AddOperator(u"-"_s, ReduceOperation<0, std::minus<>>());
    table.AddOperator(u"/"_s, ReduceOperation<1, std::divides<>>());
    table.AddOperator(u"*"_s, ReduceOperation<1, std::multiplies<>>());
    table.AddOperator(u"%"_s, ReduceOperation<1, Remainder>());
    table.AddOperator(u"max"_s, NativeOperation{Extreme<std::greater<>>});
    table.AddOperator(u"min"_s, NativeOperation{Extreme<std::less<>>});
    table.AddOperator(u"<"_s, NativeOperation{DoubleArgsSatisfy<std::less<>>});
    table.AddOperator(u"<="_s, NativeOperation{DoubleArgsSatisfy<std::less_equal<>>});
    table.AddOperator(u">"_s, NativeOperation{DoubleArgsSatisfy<std::greater<>>});
    table.AddOperator(u">="_s, NativeOperation{DoubleArgsSatisfy<std::greater_equal<>>});
    table.AddOperator(u"within"_s, NativeOperation{Within});
}

} // namespace JsonLogic
