#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/operators/Operands.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

using namespace Qt::StringLiterals;
using namespace JsonLogic::ObjectExtensions;

namespace JsonLogic {
namespace {

template <auto Equal, bool Expected>
Value Equality(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const Operand left(evaluator, ArgumentAt(arguments, 0), data);
    const Operand right(evaluator, ArgumentAt(arguments, 1), data);
    return Equal(*left, *right) == Expected;
}

template <bool Expected>
Value Truthiness(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    return IsTruthy(evaluator.Apply(ArgumentAt(arguments, 0), data)) == Expected;
}

/// The first value whose truthiness is `Decisive`, else the last.
template <bool Decisive>
Value ShortCircuit(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    for (std::size_t index = 0;; ++index) {
        Value value = evaluator.Apply(ArgumentAt(arguments, index), data);
        if (index + 1 == arguments.size() || IsTruthy(value) == Decisive)
            return value;
    }
}

Value If(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    for (std::size_t index = 0; index + 1 < arguments.size(); index += 2) {
        if (IsTruthy(evaluator.Apply(arguments[index], data)))
            return evaluator.Apply(arguments[index + 1], data);
    }
    const bool hasElse = arguments.size() % 2 == 1;
    return hasElse ? evaluator.Apply(arguments.back(), data) : Value();
}

} // namespace

void AddLogicOperators(IManageOperators& table)
{
    table.AddOperator(u"=="_s, Equality<EqualTo, true>);
    table.AddOperator(u"==="_s, Equality<StrictEqualTo, true>);
    table.AddOperator(u"!="_s, Equality<EqualTo, false>);
    table.AddOperator(u"!=="_s, Equality<StrictEqualTo, false>);
    table.AddOperator(u"and"_s, ShortCircuit<false>);
    table.AddOperator(u"or"_s, ShortCircuit<true>);
    table.AddOperator(u"!!"_s, Truthiness<true>);
    table.AddOperator(u"!"_s, Truthiness<false>);
    table.AddOperator(u"not"_s, Truthiness<false>);
    table.AddOperator(u"if"_s, If);
    table.AddOperator(u"?:"_s, If);
}

} // namespace JsonLogic
