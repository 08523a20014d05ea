#pragma once

#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/IProcessJsonLogic.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/Path.h"
#include "rules/jsonlogic/Rule.h"

#include <vector>

/// How the native operators evaluate their arguments.
namespace JsonLogic {

/// What one evaluation hands down to every operator that it reaches.
struct Evaluation {
    const IProcessJsonLogic& evaluator;
    /// The steps that are left of `MaxWork`.
    std::int64_t work = MaxWork;

    /// Counts steps that an operator is about to take; throws `LimitError` when too few are left.
    void Spend(std::size_t steps)
    {
        work -= static_cast<std::int64_t>(steps);
        if (work < 0) [[unlikely]]
            ThrowPastLimit();
    }

    [[noreturn]] static void ThrowPastLimit();
};

/// Results that need no slot.
inline const Value NullValue{};
inline const Value TrueValue{true};
inline const Value FalseValue{false};

inline const Value& Boolean(bool value)
{
    return value ? TrueValue : FalseValue;
}

/// An operator that is not one of the table's own, through its Operation. Kept out of line, so that `Evaluate`
/// stays small enough to be inlined.
const Value& CallOperation(const Rule& rule, const Value& data, Value& slot, Evaluation& evaluation);

/// What "var" answers for a path without a default: null when it finds nothing, or finds null.
Q_ALWAYS_INLINE const Value& ReadVariable(const Path& variable, const Value& data)
{
    const Value* found = variable.Find(data);
    return found && !found->IsNull() ? *found : NullValue;
}

/// The rule's value. It lives where `Native` says. `slot` may also hold what the operator worked out on the way to a
/// result that lives elsewhere.
Q_ALWAYS_INLINE const Value& Evaluate(const Rule& rule, const Value& data, Value& slot, Evaluation& evaluation)
{
    if (const Value* constant = rule.Constant())
        return *constant;
    if (const Path* variable = rule.VariablePath())
        return ReadVariable(*variable, data);
    if (const Native native = rule.GetNative())
        return native(rule.Children(), data, slot, evaluation);
    return CallOperation(rule, data, slot, evaluation);
}

/// Truthiness, with the answer of most conditions, a boolean, read in place.
inline bool Truthy(const Value& value)
{
    const bool* boolean = value.IfBoolean();
    return boolean ? *boolean : ObjectExtensions::IsTruthy(value);
}

/// A result as a value of its own: moved out of the slot that holds it, else copied.
inline Value Take(const Value& result, Value& slot)
{
    return &result == &slot ? std::move(slot) : result;
}

/// Throws `EvaluationError` when the operator was given too few arguments.
inline const Rule& ArgumentAt(const Arguments& arguments, std::size_t index)
{
    if (index >= arguments.size())
        throw EvaluationError(QStringLiteral("An operator has too few arguments"));
    return arguments.data()[index];
}

inline std::vector<Value> EvaluateAll(const Arguments& arguments, const Value& data, Evaluation& evaluation)
{
    std::vector<Value> values;
    values.reserve(arguments.size());
    for (const Rule& argument : arguments) {
        Value slot;
        values.push_back(Take(Evaluate(argument, data, slot, evaluation), slot));
    }
    return values;
}

} // namespace JsonLogic
