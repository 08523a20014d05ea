#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/TextCompare.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

using namespace Qt::StringLiterals;
using namespace JsonLogic::ObjectExtensions;

namespace JsonLogic {
namespace {

template <auto Equal, bool Expected>
const Value& Compare(const Value& left, const Value& right)
{
    // Both kinds of equality compare two texts alike, and most rules compare a text of the data with one of their own.
    const QString* leftText = left.IfText();
    const QString* rightText = right.IfText();
    if (leftText && rightText)
        return Boolean(SameText(*leftText, *rightText) == Expected);
    return Boolean(Equal(left, right) == Expected);
}

template <auto Equal, bool Expected>
const Value& Equality(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    Value leftSlot;
    Value rightSlot;
    const Value& left = Evaluate(ArgumentAt(arguments, 0), data, leftSlot, evaluation);
    const Value& right = Evaluate(ArgumentAt(arguments, 1), data, rightSlot, evaluation);
    return Compare<Equal, Expected>(left, right);
}

/// A variable compared with a constant, the most common condition of all: neither side needs a slot.
template <auto Equal, bool Expected, std::size_t VariableAt>
const Value& VariableEquality(const Arguments& arguments, const Value& data, Value&, Evaluation&)
{
    const Value& variable = ReadVariable(*arguments[VariableAt].VariablePath(), data);
    const Value& constant = *arguments[1 - VariableAt].Constant();
    return VariableAt == 0 ? Compare<Equal, Expected>(variable, constant)
                           : Compare<Equal, Expected>(constant, variable);
}

template <auto Equal, bool Expected>
Native SpecializeEquality(const Arguments& arguments)
{
    if (arguments.size() < 2)
        return nullptr;
    if (arguments[0].VariablePath() && arguments[1].Constant())
        return VariableEquality<Equal, Expected, 0>;
    if (arguments[0].Constant() && arguments[1].VariablePath())
        return VariableEquality<Equal, Expected, 1>;
    return nullptr;
}

template <auto Equal, bool Expected>
NativeOperation EqualityOperation()
{
    return {.native = Equality<Equal, Expected>, .specialize = SpecializeEquality<Equal, Expected>};
}

template <bool Expected>
const Value& Truthiness(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    return Boolean(Truthy(Evaluate(ArgumentAt(arguments, 0), data, slot, evaluation)) == Expected);
}

/// The first value whose truthiness is `Decisive`, else the last.
template <bool Decisive>
const Value& ShortCircuit(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    for (std::size_t index = 0;; ++index) {
        const Value& value = Evaluate(ArgumentAt(arguments, index), data, slot, evaluation);
        if (index + 1 == arguments.size() || Truthy(value) == Decisive)
            return value;
    }
}

const Value& If(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    for (std::size_t index = 0; index + 1 < arguments.size(); index += 2) {
        if (Truthy(Evaluate(arguments[index], data, slot, evaluation)))
            return Evaluate(arguments[index + 1], data, slot, evaluation);
    }
    const bool hasElse = arguments.size() % 2 == 1;
    return hasElse ? Evaluate(arguments.back(), data, slot, evaluation) : NullValue;
}

} // namespace

void AddLogicOperators(IManageOperators& table)
{
    table.AddOperator(u"=="_s, EqualityOperation<EqualTo, true>());
    table.AddOperator(u"==="_s, EqualityOperation<StrictEqualTo, true>());
    table.AddOperator(u"!="_s, EqualityOperation<EqualTo, false>());
    table.AddOperator(u"!=="_s, EqualityOperation<StrictEqualTo, false>());
    table.AddOperator(u"and"_s, NativeOperation{ShortCircuit<false>});
    table.AddOperator(u"or"_s, NativeOperation{ShortCircuit<true>});
    table.AddOperator(u"!!"_s, NativeOperation{Truthiness<true>});
    table.AddOperator(u"!"_s, NativeOperation{Truthiness<false>});
    table.AddOperator(u"not"_s, NativeOperation{Truthiness<false>});
    table.AddOperator(u"if"_s, NativeOperation{If});
    table.AddOperator(u"?:"_s, NativeOperation{If});
}

} // namespace JsonLogic
