#pragma once

#include "rules/jsonlogic/Value.h"

#include <optional>

/// The conversions between kinds of values. None depends on the locale.
/// Those without `Try` throw `EvaluationError` for a value that does not convert.
namespace JsonLogic {

/// "True" and "False" for booleans, the shortest exact text for numbers, JSON for lists and records. Null has none.
QString TextForm(const Value& value);

/// Null is 0, a boolean 1 or 0. A text may have blanks around it, a sign, ',' between digit groups and an exponent.
std::optional<double> TryToNumber(const Value& value);
/// The same as ToNumber, which it falls back on for what is not a number already.
double ToNumberOfAnyKind(const Value& value);

inline double ToNumber(const Value& value)
{
    // Most numbers that a rule works with are its own or a length of the data.
    if (const double* number = value.IfDouble())
        return *number;
    if (const float* number = value.IfFloat())
        return *number;
    return ToNumberOfAnyKind(value);
}

/// The number that the text form reads as, or 0 for null. So the float 110.062 compares equal to a rule's 110.062,
/// and a boolean does not convert.
double TextToNumber(const Value& value);

/// Rounds halves to the even neighbour. A text must itself be a whole number.
std::int32_t ToWholeNumber(const Value& value);
std::optional<std::int32_t> TryParseWholeNumber(QStringView text);

/// Stricter than truthiness: a text must read "true" or "false", and a list does not convert.
bool ToBoolean(const Value& value);

} // namespace JsonLogic
