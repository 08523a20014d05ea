#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/TextCompare.h"
#include "rules/jsonlogic/TextTable.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

using namespace Qt::StringLiterals;
using namespace JsonLogic::ObjectExtensions;

namespace JsonLogic {
namespace {

template <auto Equal>
Q_ALWAYS_INLINE bool AreEqual(const Value& left, const Value& right)
{
    // Both kinds of equality compare two texts alike, and most rules compare a text of the data with one of their own.
    const QString* leftText = left.IfText();
    const QString* rightText = right.IfText();
    if (leftText && rightText)
        return SameText(*leftText, *rightText);
    return Equal(left, right);
}

template <auto Equal, bool Expected>
Q_ALWAYS_INLINE const Value& Compare(const Value& left, const Value& right)
{
    return Boolean(AreEqual<Equal>(left, right) == Expected);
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
    const Value& variable = ReadVariable(*arguments.data()[VariableAt].VariablePath(), data);
    const Value& constant = *arguments.data()[1 - VariableAt].Constant();
    return VariableAt == 0 ? Compare<Equal, Expected>(variable, constant)
                           : Compare<Equal, Expected>(constant, variable);
}

template <auto Equal, bool Expected>
Native SpecializeEquality(Arguments& arguments)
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
    const Rule* argument = &ArgumentAt(arguments, 0);
    const Rule* const last = argument + arguments.size() - 1;
    for (;; ++argument) {
        const Value& value = Evaluate(*argument, data, slot, evaluation);
        if (argument == last || Truthy(value) == Decisive)
            return value;
    }
}

const Value& If(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const Rule* const end = arguments.data() + arguments.size();
    const Rule* pair = arguments.data();
    for (; end - pair >= 2; pair += 2) {
        if (Truthy(Evaluate(*pair, data, slot, evaluation)))
            return Evaluate(pair[1], data, slot, evaluation);
    }
    return pair != end ? Evaluate(*pair, data, slot, evaluation) : NullValue;
}

/// Whether the condition is a variable loosely equal to a constant.
bool IsVariableEquality(const Rule& condition)
{
    return condition.GetNative() == VariableEquality<EqualTo, true, 0> ||
           condition.GetNative() == VariableEquality<EqualTo, true, 1>;
}

/// "if" whose every condition is a variable loosely equal to a constant, as the rules that branch on what they are
/// asked are written. Reading a variable has no effect, so a variable that the condition before read is not read again.
const Value& IfOfEqualities(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const Path* lastPath = nullptr;
    const Value* variable = nullptr;
    const Rule* const end = arguments.data() + arguments.size();
    const Rule* pair = arguments.data();
    for (; end - pair >= 2; pair += 2) {
        const Rule* sides = pair->Children().data();
        const bool variableFirst = sides[0].VariablePath() && sides[1].Constant();
        const Path* path = sides[variableFirst ? 0 : 1].VariablePath();
        if (path != lastPath) {
            variable = &ReadVariable(*path, data);
            lastPath = path;
        }
        const Value& constant = *sides[variableFirst ? 1 : 0].Constant();
        if (variableFirst ? AreEqual<EqualTo>(*variable, constant) : AreEqual<EqualTo>(constant, *variable))
            return Evaluate(pair[1], data, slot, evaluation);
    }
    return pair != end ? Evaluate(*pair, data, slot, evaluation) : NullValue;
}

/// An "if" whose every condition is one variable loosely equal to a text, as the rules that branch on what they are
/// asked are written: the texts by hash, so that the branch of a text of the data is found in one step.
struct TextBranches {
    const Path* variable;
    TextTable texts;
};

const Value& IfByText(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const auto& branches = *static_cast<const TextBranches*>(arguments.compiled.get());
    const QString* text = ReadVariable(*branches.variable, data).IfText();
    if (!text)
        return IfOfEqualities(arguments, data, slot, evaluation);
    if (const int place = branches.texts.Find(*text); place >= 0)
        return Evaluate(arguments.data()[2 * static_cast<std::size_t>(place) + 1], data, slot, evaluation);
    return arguments.size() % 2 ? Evaluate(arguments.data()[arguments.size() - 1], data, slot, evaluation) : NullValue;
}

/// The variable and the text of a condition that compares the two, else nulls.
std::pair<const Path*, const QString*> VariableAndText(const Rule& condition)
{
    const Rule* sides = condition.Children().data();
    const bool variableFirst = sides[0].VariablePath() != nullptr;
    return {sides[variableFirst ? 0 : 1].VariablePath(), sides[variableFirst ? 1 : 0].Constant()->IfText()};
}

Native SpecializeIf(Arguments& arguments)
{
    if (arguments.size() < 2)
        return nullptr;
    const Path* variable = nullptr;
    std::vector<const QString*> texts;
    for (std::size_t index = 0; index + 1 < arguments.size(); index += 2) {
        if (!IsVariableEquality(arguments[index]))
            return nullptr;
        const auto [path, text] = VariableAndText(arguments[index]);
        if (index == 0)
            variable = path;
        if (path == variable && text)
            texts.push_back(text);
    }
    // A single condition is compared as it is.
    constexpr std::size_t HashedFrom = 2;
    if (texts.size() != arguments.size() / 2 || texts.size() < HashedFrom)
        return IfOfEqualities;
    arguments.compiled = std::make_shared<const TextBranches>(TextBranches{variable, TextTable(texts)});
    return IfByText;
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
    table.AddOperator(u"if"_s, NativeOperation{.native = If, .specialize = SpecializeIf});
    table.AddOperator(u"?:"_s, NativeOperation{.native = If, .specialize = SpecializeIf});
}

} // namespace JsonLogic
