#pragma once

#include "rules/jsonlogic/Value.h"

#include <span>
#include <vector>

/// The tests on values that the operators share.
namespace JsonLogic::ObjectExtensions {

/// False for null, false, 0, an empty list and an empty text.
bool IsTruthy(const Value& value);

/// Loose equality: by text form when either side is a text (null reads as ""), by number between numbers and
/// booleans. A list or a record equals only itself.
bool EqualTo(const Value& value, const Value& other);

/// Of the same kind and equal: an integer of the data never equals a number of the rule.
bool StrictEqualTo(const Value& value, const Value& other);

/// Whether an item of the list is loosely equal to the value. Throws `EvaluationError` when it is no list.
bool Contains(const Value& list, const Value& value);

bool IsNumeric(const Value& value);
bool IsEnumerable(const Value& value);

/// The items of a list, which live as long as the value. Throws `EvaluationError` for anything else.
std::span<const Value> MakeEnumerable(const Value& value);

} // namespace JsonLogic::ObjectExtensions
