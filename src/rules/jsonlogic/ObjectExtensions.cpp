/*
 * Holds the truth, equality and membership tests on values. `EqualTo` chooses how to compare from
 * the kinds of both sides: as texts, as numbers, or by identity. `StrictEqualTo` narrows it to
 * equal kinds, and `Contains` applies it to a list's items unless the list has an index of texts.
 */
#include "rules/jsonlogic/ObjectExtensions.h"

#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/TextCompare.h"
#include "rules/jsonlogic/TextTable.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace JsonLogic::ObjectExtensions {
namespace {

// Null is handled here because `TextForm` throws for it.
QString LooseText(const Value& value)
{
    return value.IsNull() ? QString() : TextForm(value);
}

bool ComparesAsNumber(const Value& value)
{
    return IsNumeric(value) || value.IfBoolean();
}

} // namespace

bool IsTruthy(const Value& value)
{
    if (const bool* boolean = value.IfBoolean())
        return *boolean;
    if (const QString* text = value.IfText())
        return !text->isEmpty();
    if (const List* list = value.IfList())
        return !list->items.empty();
    // NaN differs from 0 and so is true, as is a record, even one without fields.
    return IsNumeric(value) ? ToNumber(value) != 0 : !value.IsNull();
}

bool EqualTo(const Value& value, const Value& other)
{
    const QString* text = value.IfText();
    const QString* otherText = other.IfText();
    if (text && otherText)
        return SameText(*text, *otherText);
    // The number 1 equals "1" but not "1.0", and true equals "True" but not "true".
    if (text || otherText)
        return LooseText(value) == LooseText(other);

    if (ComparesAsNumber(value) && ComparesAsNumber(other)) {
        const double number = ToNumber(value);
        const double otherNumber = ToNumber(other);
        // NaN equals NaN here, unlike in plain floating-point comparison.
        return number == otherNumber || (std::isnan(number) && std::isnan(otherNumber));
    }
    // Lists and records are compared by address. Two nulls are equal, since their kinds match and
    // the pointers are all null; null and 0 differ in kind.
    return value.GetKind() == other.GetKind() && value.IfList() == other.IfList() &&
           value.IfRecord() == other.IfRecord();
}

bool StrictEqualTo(const Value& value, const Value& other)
{
    return value.GetKind() == other.GetKind() && EqualTo(value, other);
}

bool Contains(const Value& list, const Value& value)
{
    // The index replaces the walk over the items. A value that is no text is sought by its loose
    // text, as `EqualTo` would compare it with a text item, so null is sought as "".
    if (const List* indexed = list.IfList(); indexed && indexed->texts) {
        const QString* text = value.IfText();
        return (text ? indexed->texts->Find(*text) : indexed->texts->Find(LooseText(value))) >= 0;
    }
    const std::span<const Value> items = MakeEnumerable(list);
    if (const QString* text = value.IfText()) {
        return std::ranges::any_of(items, [&](const Value& item) {
            const QString* itemText = item.IfText();
            return itemText ? SameText(*itemText, *text) : EqualTo(item, value);
        });
    }
    return std::ranges::any_of(items, [&](const Value& item) { return EqualTo(item, value); });
}

bool IsNumeric(const Value& value)
{
    return value.IfDouble() || value.IfInteger() || value.IfFloat();
}

bool IsEnumerable(const Value& value)
{
    return value.IfList() != nullptr;
}

std::span<const Value> MakeEnumerable(const Value& value)
{
    const List* list = value.IfList();
    if (!list)
        throw EvaluationError(u"Argument is not enumerable"_s);
    return list->items;
}

} // namespace JsonLogic::ObjectExtensions
