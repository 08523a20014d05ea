#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/TextCompare.h"
#include "rules/jsonlogic/TextTable.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <array>
#include <optional>
#include <vector>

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

/// A join compared with a constant text, which both kinds of equality compare as two texts: the join is compared where
/// it is written, without making a text of it.
template <bool Expected, std::size_t JoinAt>
const Value& JoinEquality(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    JoinedText joined;
    Join(arguments.data()[JoinAt], data, evaluation, joined);
    const QString& text = *arguments.data()[1 - JoinAt].Constant()->IfText();
    return Boolean(SameText(joined.View(), text) == Expected);
}

bool IsConstantText(const Rule& rule)
{
    const Value* constant = rule.Constant();
    return constant && constant->IfText();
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
    if (IsJoin(arguments[0]) && IsConstantText(arguments[1]))
        return JoinEquality<Expected, 0>;
    if (IsConstantText(arguments[0]) && IsJoin(arguments[1]))
        return JoinEquality<Expected, 1>;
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

/// The native of a comparison or a search that answers the opposite of `native` for the same arguments; null when
/// `native` answers anything but a boolean of its own.
Native Opposite(Native native)
{
    constexpr std::array<std::pair<Native, Native>, 6> Opposites{{
        {VariableEquality<EqualTo, true, 0>, VariableEquality<EqualTo, false, 0>},
        {VariableEquality<EqualTo, true, 1>, VariableEquality<EqualTo, false, 1>},
        {VariableEquality<StrictEqualTo, true, 0>, VariableEquality<StrictEqualTo, false, 0>},
        {VariableEquality<StrictEqualTo, true, 1>, VariableEquality<StrictEqualTo, false, 1>},
        {JoinEquality<true, 0>, JoinEquality<false, 0>},
        {JoinEquality<true, 1>, JoinEquality<false, 1>},
    }};
    for (const auto& [compares, opposite] : Opposites) {
        if (native == compares)
            return opposite;
        if (native == opposite)
            return compares;
    }
    return OppositeSearch(native);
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

/// A condition of "and" or "or" that is tested in place, without a call, when its variable is a text: a variable
/// compared with a constant text, or sought in a constant list of texts.
struct TextTest {
    std::size_t argument;
    /// The condition's variable, held here rather than read through the condition, since most tests read nothing else.
    Path variable;
    /// The text compared with, for a comparison.
    QString text;
    /// The texts sought among, for a search.
    const TextTable* texts;
    /// The answer when the text is the same, or is found.
    bool expected;
    /// Whether the test answers the opposite of the condition, which it does under a "!".
    bool negated = false;
};

/// Whether the condition holds: in place for a text, else as its own native answers.
Q_ALWAYS_INLINE bool Holds(const TextTest& test, const Arguments& arguments, const Value& data, Evaluation& evaluation)
{
    if (const QString* text = ReadVariable(test.variable, data).IfText()) {
        if (!test.texts)
            return SameText(*text, test.text) == test.expected;
        evaluation.Spend(1);
        return (test.texts->Find(*text) >= 0) == test.expected;
    }
    const Rule& condition = arguments.data()[test.argument];
    Value slot;
    return *condition.GetNative()(condition.Children(), data, slot, evaluation).IfBoolean() != test.negated;
}

/// "and" or "or" of conditions that each test a variable against texts, and answer a boolean.
template <bool Decisive>
const Value& ShortCircuitOfTests(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    const auto& tests = *static_cast<const std::vector<TextTest>*>(arguments.compiled.get());
    bool holds = !Decisive;
    for (const TextTest& test : tests) {
        holds = Holds(test, arguments, data, evaluation);
        if (holds == Decisive)
            break;
    }
    return Boolean(holds);
}

/// The test of a condition, when it is one that `ShortCircuitOfTests` can make in place.
std::optional<TextTest> TextTestOf(const Rule& condition, std::size_t argument)
{
    const Native native = condition.GetNative();
    const Rule* sides = condition.Children().data();
    if (const std::optional<bool> expected = TextSearchAnswer(native)) {
        return TextTest{argument,
                        *sides[0].VariablePath(),
                        {},
                        static_cast<const TextTable*>(condition.Children().compiled.get()),
                        *expected};
    }
    constexpr std::array<std::pair<Native, bool>, 8> Comparisons{{
        {VariableEquality<EqualTo, true, 0>, true},
        {VariableEquality<EqualTo, true, 1>, true},
        {VariableEquality<EqualTo, false, 0>, false},
        {VariableEquality<EqualTo, false, 1>, false},
        {VariableEquality<StrictEqualTo, true, 0>, true},
        {VariableEquality<StrictEqualTo, true, 1>, true},
        {VariableEquality<StrictEqualTo, false, 0>, false},
        {VariableEquality<StrictEqualTo, false, 1>, false},
    }};
    for (const auto& [compares, expected] : Comparisons) {
        if (native != compares)
            continue;
        const bool variableFirst = sides[0].VariablePath() != nullptr;
        const QString* text = sides[variableFirst ? 1 : 0].Constant()->IfText();
        if (!text)
            return std::nullopt;
        return TextTest{argument, *sides[variableFirst ? 0 : 1].VariablePath(), *text, nullptr, expected};
    }
    return std::nullopt;
}

/// The tests of the conditions among the arguments, when each is one that `Holds` can make in place and there is at
/// least one; else nothing. Each condition is followed by `branches` arguments that are not conditions: none for
/// "and" and "or", one for "if", whose last argument is its last branch when it has no condition of its own.
std::optional<std::vector<TextTest>> TestsOfConditions(const Arguments& arguments, std::size_t branches)
{
    std::vector<TextTest> tests;
    for (std::size_t index = 0; index + branches < arguments.size(); index += branches + 1) {
        std::optional<TextTest> test = TextTestOf(arguments[index], index);
        if (!test)
            return std::nullopt;
        tests.push_back(std::move(*test));
    }
    if (tests.empty())
        return std::nullopt;
    return tests;
}

template <bool Decisive>
Native SpecializeShortCircuit(Arguments& arguments)
{
    std::optional<std::vector<TextTest>> tests = TestsOfConditions(arguments, 0);
    if (!tests)
        return nullptr;
    arguments.compiled = std::make_shared<const std::vector<TextTest>>(std::move(*tests));
    return ShortCircuitOfTests<Decisive>;
}

/// "!" or "!!" of "and" or "or" of text tests, which answer a boolean: "!!" is the tests themselves, and "!" is the
/// other of "and" and "or" of the opposite tests, which tests the same conditions in the same order.
template <bool Expected>
Native TruthinessOfTests(Arguments& arguments)
{
    const Native native = arguments.front().GetNative();
    const bool isAnd = native == ShortCircuitOfTests<false>;
    if (!isAnd && native != ShortCircuitOfTests<true>)
        return nullptr;
    arguments = arguments.front().TakeChildren();
    if (Expected)
        return native;
    std::vector<TextTest> tests = *static_cast<const std::vector<TextTest>*>(arguments.compiled.get());
    for (TextTest& test : tests) {
        test.expected = !test.expected;
        test.negated = !test.negated;
    }
    arguments.compiled = std::make_shared<const std::vector<TextTest>>(std::move(tests));
    return isAnd ? ShortCircuitOfTests<true> : ShortCircuitOfTests<false>;
}

/// "!" or "!!" of a comparison or a search of a variable, which answers a boolean: the comparison or the search itself,
/// answering the opposite for "!", so that the two take one step. The same for "and" and "or" of such tests.
template <bool Expected>
Native SpecializeTruthiness(Arguments& arguments)
{
    if (arguments.size() != 1)
        return nullptr;
    const Native opposite = Opposite(arguments.front().GetNative());
    if (!opposite)
        return TruthinessOfTests<Expected>(arguments);
    const Native answer = Expected ? Opposite(opposite) : opposite;
    arguments = arguments.front().TakeChildren();
    return answer;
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
/// asked are written: the texts in a table, so that the branch of a text of the data is found in one search.
struct TextBranches {
    Path variable;
    TextTable texts;
};

const Value& IfByText(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const auto& branches = *static_cast<const TextBranches*>(arguments.compiled.get());
    const QString* text = ReadVariable(branches.variable, data).IfText();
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

/// An "if" whose every condition is a text test, as "and" and "or" make them: each condition is tested in place.
const Value& IfOfTests(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    for (const TextTest& test : *static_cast<const std::vector<TextTest>*>(arguments.compiled.get())) {
        if (Holds(test, arguments, data, evaluation))
            return Evaluate(arguments.data()[test.argument + 1], data, slot, evaluation);
    }
    return arguments.size() % 2 ? Evaluate(arguments.data()[arguments.size() - 1], data, slot, evaluation) : NullValue;
}

Native SpecializeIf(Arguments& arguments)
{
    if (arguments.size() < 2)
        return nullptr;
    bool equalities = true;
    const Path* variable = nullptr;
    std::vector<const QString*> texts;
    for (std::size_t index = 0; index + 1 < arguments.size(); index += 2) {
        equalities = IsVariableEquality(arguments[index]);
        if (!equalities)
            break;
        const auto [path, text] = VariableAndText(arguments[index]);
        if (index == 0)
            variable = path;
        if (path == variable && text)
            texts.push_back(text);
    }
    // A single condition is compared as it is.
    constexpr std::size_t HashedFrom = 2;
    if (equalities && texts.size() == arguments.size() / 2 && texts.size() >= HashedFrom) {
        arguments.compiled = std::make_shared<const TextBranches>(TextBranches{*variable, TextTable(texts)});
        return IfByText;
    }
    if (std::optional<std::vector<TextTest>> tests = TestsOfConditions(arguments, 1)) {
        arguments.compiled = std::make_shared<const std::vector<TextTest>>(std::move(*tests));
        return IfOfTests;
    }
    return equalities ? IfOfEqualities : nullptr;
}

} // namespace

void AddLogicOperators(IManageOperators& table)
{
    table.AddOperator(u"=="_s, EqualityOperation<EqualTo, true>());
    table.AddOperator(u"==="_s, EqualityOperation<StrictEqualTo, true>());
    table.AddOperator(u"!="_s, EqualityOperation<EqualTo, false>());
    table.AddOperator(u"!=="_s, EqualityOperation<StrictEqualTo, false>());
    table.AddOperator(u"and"_s,
                      NativeOperation{.native = ShortCircuit<false>, .specialize = SpecializeShortCircuit<false>});
    table.AddOperator(u"or"_s,
                      NativeOperation{.native = ShortCircuit<true>, .specialize = SpecializeShortCircuit<true>});
    table.AddOperator(u"!!"_s, NativeOperation{.native = Truthiness<true>, .specialize = SpecializeTruthiness<true>});
    table.AddOperator(u"!"_s, NativeOperation{.native = Truthiness<false>, .specialize = SpecializeTruthiness<false>});
    table.AddOperator(u"not"_s,
                      NativeOperation{.native = Truthiness<false>, .specialize = SpecializeTruthiness<false>});
    table.AddOperator(u"if"_s, NativeOperation{.native = If, .specialize = SpecializeIf});
    table.AddOperator(u"?:"_s, NativeOperation{.native = If, .specialize = SpecializeIf});
}

} // namespace JsonLogic
