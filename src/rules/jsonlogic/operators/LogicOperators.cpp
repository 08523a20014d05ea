#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/TextCompare.h"
#include "rules/jsonlogic/TextTable.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

/// The comparisons of a variable with a constant: the kind of equality, the answer when equal, and the variable's side.
struct VariableComparison {
    Native native;
    bool strict;
    bool expected;
    std::size_t variableAt;
};

constexpr std::array<VariableComparison, 8> VariableComparisons{{
    {VariableEquality<EqualTo, true, 0>, false, true, 0},
    {VariableEquality<EqualTo, true, 1>, false, true, 1},
    {VariableEquality<EqualTo, false, 0>, false, false, 0},
    {VariableEquality<EqualTo, false, 1>, false, false, 1},
    {VariableEquality<StrictEqualTo, true, 0>, true, true, 0},
    {VariableEquality<StrictEqualTo, true, 1>, true, true, 1},
    {VariableEquality<StrictEqualTo, false, 0>, true, false, 0},
    {VariableEquality<StrictEqualTo, false, 1>, true, false, 1},
}};

/// The comparison of a variable with a constant that `native` makes, else null.
const VariableComparison* VariableComparisonOf(Native native)
{
    const auto found = std::ranges::find(VariableComparisons, native, &VariableComparison::native);
    return found != VariableComparisons.end() ? &*found : nullptr;
}

/// The native of a comparison or a search that answers the opposite of `native` for the same arguments; null when
/// `native` answers anything but a boolean of its own.
Native Opposite(Native native)
{
    if (const VariableComparison* compares = VariableComparisonOf(native)) {
        const auto opposite = std::ranges::find_if(VariableComparisons, [compares](const VariableComparison& other) {
            return other.strict == compares->strict && other.variableAt == compares->variableAt &&
                   other.expected != compares->expected;
        });
        return opposite->native;
    }
    constexpr std::array<std::pair<Native, Native>, 2> Opposites{{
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

/// "and", "or", "!" and "!!" of conditions, and the conditions of "if", as tests that one loop makes in turn, each
/// going on with the next test that its answer leads to, until one reaches an outcome: the answer of "and", "or", "!"
/// and "!!", or the branch of "if". A condition that reads a variable of the kind that its test expects is tested in
/// place, without a call or a value; any other is evaluated as a whole, as it would be without the tests.
struct alignas(64) Test {
    enum class Kind : std::uint8_t {
        /// The variable compared with a constant text, by either kind of equality.
        SameText,
        /// The variable sought among constant texts.
        AmongTexts,
        /// The variable loosely compared with a constant number.
        SameNumber,
        /// The variable put in order with a constant number.
        InOrder,
        /// The variable's truthiness.
        Truthy,
        /// The condition, evaluated as a whole.
        Whole,
    };

    explicit Test(const Rule& condition) : condition(&condition) {}

    // All that a test reads lies in its one line of the cache.
    /// Where the variable was found last, for all but `Whole`.
    FieldGuess guess;
    union {
        /// For `SameText`.
        TextWords words{};
        /// For `AmongTexts`.
        const TextTable* texts;
        /// For `SameNumber` and `InOrder`.
        double number;
    };
    const Path* variable = nullptr;
    /// The condition as the rule holds it, for a variable of another kind, for `Whole`, and for the characters of a
    /// text longer than its words.
    const Rule* condition;
    /// Where the test goes on when the condition holds, and when it does not: the place of the next test, or an
    /// outcome, marked by `Reached`.
    std::uint16_t onTrue = 0;
    std::uint16_t onFalse = 0;
    /// The length of the text of `SameText`.
    std::uint16_t size = 0;
    Kind kind = Kind::Whole;
    /// What `SameText`, `AmongTexts` and `SameNumber` answer when the text is the same, is found, or the number is.
    bool expected = true;
    /// For `InOrder`: whether the variable is the first of the two.
    bool variableFirst = true;
    Order order = Order::Less;
    /// How the conditions of the tests that this one is among were written, which an operator around them that makes
    /// tests of its own reads.
    std::uint8_t shape = 0;
    /// For `SameText`: the side of the condition that is the variable.
    std::uint8_t variableAt = 0;
};
static_assert(sizeof(Test) == 64);

/// Whether the text is the one that a test of `SameText` compares with.
Q_ALWAYS_INLINE bool IsText(const Test& test, const QString& text)
{
    return text.size() == test.size && test.words.Of(text) &&
           (test.size <= TextWords::Whole ||
            SameText(text, *test.condition->Children()[1U - test.variableAt].Constant()->IfText()));
}

/// Marks the place that a test goes on with as an outcome.
constexpr std::uint16_t Reached = 0x8000U;

/// How the conditions that tests are made of were written: "and", "or", "!", "!!" or "if".
enum class Shape : std::uint8_t { And, Or, Not, Truth, If };

/// A number of the data as `ToNumber` reads it or, when `asWritten`, as `TextToNumber` reads it; else nothing.
Q_ALWAYS_INLINE std::optional<double> NumberInPlace(const Value& value, bool asWritten)
{
    if (const double* number = value.IfDouble())
        return *number;
    if (const float* number = value.IfFloat())
        return asWritten ? *value.IfFloatAsWritten() : *number;
    if (const std::int32_t* number = value.IfInteger())
        return *number;
    return std::nullopt;
}

Q_ALWAYS_INLINE bool InOrder(Order order, double first, double second)
{
    switch (order) {
    case Order::Less: return first < second;
    case Order::LessOrEqual: return first <= second;
    case Order::Greater: return first > second;
    case Order::GreaterOrEqual: return first >= second;
    }
    return false;
}

/// Reads each variable once for tests that follow each other, since reading one has no effect.
class Variables {
public:
    explicit Variables(const Value& data) : m_data(data) {}

    Q_ALWAYS_INLINE const Value& Read(const Test& test)
    {
        if (test.variable != m_last) {
            const Value* found = test.guess.Find(m_data, *test.variable);
            m_value = found && !found->IsNull() ? found : &NullValue;
            m_last = test.variable;
        }
        return *m_value;
    }

private:
    const Value& m_data;
    const Path* m_last = nullptr;
    const Value* m_value = nullptr;
};

/// Whether the test's condition holds. The kinds are told apart in the order of how often rules test them, which a
/// processor foresees better than a jump through a table.
Q_ALWAYS_INLINE bool Holds(const Test& test, Variables& variables, const Value& data, Evaluation& evaluation)
{
    const Test::Kind kind = test.kind;
    if (kind == Test::Kind::SameText) [[likely]] {
        if (const QString* text = variables.Read(test).IfText())
            return IsText(test, *text) == test.expected;
    } else if (kind == Test::Kind::AmongTexts) {
        if (const QString* text = variables.Read(test).IfText()) {
            evaluation.Spend(1);
            return (test.texts->Find(*text) >= 0) == test.expected;
        }
    } else if (kind == Test::Kind::SameNumber) {
        if (const std::optional<double> number = NumberInPlace(variables.Read(test), false))
            return (*number == test.number) == test.expected;
    } else if (kind == Test::Kind::InOrder) {
        if (const std::optional<double> number = NumberInPlace(variables.Read(test), true)) {
            return test.variableFirst ? InOrder(test.order, *number, test.number)
                                      : InOrder(test.order, test.number, *number);
        }
    } else if (kind == Test::Kind::Truthy) {
        return Truthy(variables.Read(test));
    }
    Value slot;
    return Truthy(Evaluate(*test.condition, data, slot, evaluation));
}

/// Makes the tests from the first, and answers the outcome that they reach. Each test goes on with one after it.
std::uint32_t Decide(const Test* tests, const Value& data, Evaluation& evaluation)
{
    Variables variables(data);
    const Test* test = tests;
    for (;;) {
        const std::uint32_t next = Holds(*test, variables, data, evaluation) ? test->onTrue : test->onFalse;
        if (next & Reached)
            return next & ~Reached & 0xFFFFU;
        test = tests + next;
    }
}

/// "and", "or", "!" or "!!" of tests, which answers whether they reach the outcome true.
const Value& DecideTruth(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    return Boolean(Decide(static_cast<const Test*>(arguments.compiled.get()), data, evaluation) != 0);
}

/// The first of the tests of "and", "or", "!" or "!!" that has them, else null.
const Test* DecisionOf(const Rule& rule)
{
    return rule.GetNative() == DecideTruth ? static_cast<const Test*>(rule.Children().compiled.get()) : nullptr;
}

/// How a condition joins or turns the conditions within it, for `Shape::And`, `Or`, `Not` and `Truth`; else nothing.
std::optional<Shape> ShapeOf(const Rule& condition)
{
    const Native native = condition.GetNative();
    if (native == ShortCircuit<false>)
        return Shape::And;
    if (native == ShortCircuit<true>)
        return Shape::Or;
    if (native == Truthiness<false>)
        return Shape::Not;
    if (native == Truthiness<true>)
        return Shape::Truth;
    if (const Test* tests = DecisionOf(condition))
        return static_cast<Shape>(tests->shape);
    return std::nullopt;
}

/// Whether a condition answers a boolean of its own, so that "and" and "or" of such conditions answer one too.
bool AnswersBoolean(const Rule& condition)
{
    const Native native = condition.GetNative();
    constexpr std::array<Native, 6> Booleans{
        Equality<EqualTo, true>,        Equality<EqualTo, false>, Equality<StrictEqualTo, true>,
        Equality<StrictEqualTo, false>, Truthiness<true>,         Truthiness<false>,
    };
    return native && !condition.VariablePath() &&
           (DecisionOf(condition) || Opposite(native) || OrderOf(native) ||
            std::ranges::find(Booleans, native) != Booleans.end());
}

/// The test of a condition that no other test is made of.
Test TestOf(const Rule& condition)
{
    Test test(condition);
    const auto read = [&test](Test::Kind kind, const Path& variable) {
        test.kind = kind;
        test.variable = &variable;
        test.guess = FieldGuess(variable);
    };
    if (const Path* variable = condition.VariablePath()) {
        read(Test::Kind::Truthy, *variable);
        return test;
    }
    const Native native = condition.GetNative();
    const Arguments& sides = condition.Children();
    if (const std::optional<bool> expected = TextSearchAnswer(native)) {
        read(Test::Kind::AmongTexts, *sides[0].VariablePath());
        test.texts = static_cast<const TextTable*>(sides.compiled.get());
        test.expected = *expected;
        return test;
    }
    if (const VariableComparison* compares = VariableComparisonOf(native)) {
        const Value& constant = *sides[1 - compares->variableAt].Constant();
        const Path& variable = *sides[compares->variableAt].VariablePath();
        test.expected = compares->expected;
        if (const QString* text = constant.IfText();
            text && text->size() <= std::numeric_limits<std::uint16_t>::max()) {
            read(Test::Kind::SameText, variable);
            test.size = static_cast<std::uint16_t>(text->size());
            test.words = TextWords(*text);
            test.variableAt = static_cast<std::uint8_t>(compares->variableAt);
        } else if (const double* number = constant.IfDouble(); number && !compares->strict) {
            read(Test::Kind::SameNumber, variable);
            test.number = *number;
        }
        return test;
    }
    if (const std::optional<Order> order = OrderOf(native); order && sides.size() == 2) {
        const bool variableFirst = sides[0].VariablePath() && sides[1].Constant();
        if (!variableFirst && !(sides[0].Constant() && sides[1].VariablePath()))
            return test;
        try {
            test.number = TextToNumber(*sides[variableFirst ? 1 : 0].Constant());
        } catch (const EvaluationError&) {
            // A constant that does not convert fails as the comparison fails.
            return test;
        }
        read(Test::Kind::InOrder, *sides[variableFirst ? 0 : 1].VariablePath());
        test.variableFirst = variableFirst;
        test.order = *order;
    }
    return test;
}

/// Makes the tests of conditions. A place that a test goes on with is first a label, which becomes the place of a test
/// once that test is made, or stands for an outcome from the start.
class DecisionBuilder {
public:
    std::uint32_t Outcome(std::uint32_t outcome) { return Label(Reached | outcome); }
    std::uint32_t Label(std::uint32_t place = 0)
    {
        m_places.push_back(place);
        return static_cast<std::uint32_t>(m_places.size() - 1);
    }
    /// The label stands for the test made next.
    void Place(std::uint32_t label) { m_places[label] = static_cast<std::uint32_t>(m_tests.size()); }

    /// Tests the condition, going on with `onTrue` when it holds and with `onFalse` when it does not.
    void Add(const Rule& condition, std::uint32_t onTrue, std::uint32_t onFalse)
    {
        const std::optional<Shape> shape = ShapeOf(condition);
        const Arguments& parts = condition.Children();
        if (shape && !parts.empty()) {
            switch (*shape) {
            case Shape::And:
            case Shape::Or: Join(parts, *shape == Shape::And, onTrue, onFalse); return;
            case Shape::Not: Add(parts.front(), onFalse, onTrue); return;
            case Shape::Truth: Add(parts.front(), onTrue, onFalse); return;
            case Shape::If: break;
            }
        }
        Test test = TestOf(condition);
        if (test.kind != Test::Kind::Whole)
            ++m_inPlace;
        m_tests.push_back(test);
        m_labels.emplace_back(onTrue, onFalse);
    }

    /// "and" or "or" of the parts, which stops at the first that does not hold, or that holds.
    void Join(const Arguments& parts, bool isAnd, std::uint32_t onTrue, std::uint32_t onFalse)
    {
        for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
            const std::uint32_t next = Label();
            Add(parts[index], isAnd ? next : onTrue, isAnd ? onFalse : next);
            Place(next);
        }
        Add(parts.back(), onTrue, onFalse);
    }

    /// The tests, as an operator's arguments hold them, when at least one of them is made in place; else null, since
    /// the operator as it is does as well.
    std::shared_ptr<const void> Finish(Shape shape)
    {
        if (m_inPlace == 0 || m_tests.size() >= Reached)
            return nullptr;
        for (std::size_t index = 0; index < m_tests.size(); ++index) {
            Test& test = m_tests[index];
            // Each place is a test's, fewer than `Reached`, or an outcome, which `SpecializeIf` keeps below it.
            test.onTrue = static_cast<std::uint16_t>(m_places[m_labels[index].first]);
            test.onFalse = static_cast<std::uint16_t>(m_places[m_labels[index].second]);
            test.shape = static_cast<std::uint8_t>(shape);
        }
        // The arguments point straight at the first test, which spares a step on every evaluation.
        const auto tests = std::make_shared<const std::vector<Test>>(std::move(m_tests));
        return {tests, tests->data()};
    }

private:
    std::vector<Test> m_tests;
    /// The labels that each test goes on with.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_labels;
    std::vector<std::uint32_t> m_places;
    std::size_t m_inPlace = 0;
};

/// Whether "and" or "or" of the condition answers a boolean: each condition within it, through "and" and "or", does.
bool AnswersBooleanThroughout(const Rule& condition)
{
    const std::optional<Shape> shape = ShapeOf(condition);
    if (shape == Shape::And || shape == Shape::Or)
        return !condition.Children().empty() && std::ranges::all_of(condition.Children(), AnswersBooleanThroughout);
    return AnswersBoolean(condition);
}

/// "and" or "or" of conditions that each answer a boolean, as tests.
template <bool Decisive>
Native SpecializeShortCircuit(Arguments& arguments)
{
    if (arguments.empty() || !std::ranges::all_of(arguments, AnswersBooleanThroughout))
        return nullptr;
    DecisionBuilder builder;
    builder.Join(arguments, !Decisive, builder.Outcome(1), builder.Outcome(0));
    std::shared_ptr<const void> tests = builder.Finish(Decisive ? Shape::Or : Shape::And);
    if (!tests)
        return nullptr;
    arguments.compiled = std::move(tests);
    return DecideTruth;
}

/// "!" or "!!" of a comparison or a search of a variable, which answers a boolean: the comparison or the search itself,
/// answering the opposite for "!", so that the two take one step. "!" or "!!" of anything else that can be tested
/// becomes tests.
template <bool Expected>
Native SpecializeTruthiness(Arguments& arguments)
{
    if (arguments.size() != 1)
        return nullptr;
    if (const Native opposite = Opposite(arguments.front().GetNative())) {
        const Native answer = Expected ? Opposite(opposite) : opposite;
        arguments = arguments.front().TakeChildren();
        return answer;
    }
    DecisionBuilder builder;
    const std::uint32_t holds = builder.Outcome(1);
    const std::uint32_t fails = builder.Outcome(0);
    builder.Add(arguments.front(), Expected ? holds : fails, Expected ? fails : holds);
    std::shared_ptr<const void> tests = builder.Finish(Expected ? Shape::Truth : Shape::Not);
    if (!tests)
        return nullptr;
    arguments.compiled = std::move(tests);
    return DecideTruth;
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
    const VariableComparison* compares = VariableComparisonOf(condition.GetNative());
    return compares && !compares->strict && compares->expected;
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
    FieldGuess guess;
    /// The variable, which the rule holds.
    const Path* variable;
    TextTable texts;
};

const Value& IfByText(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const auto& branches = *static_cast<const TextBranches*>(arguments.compiled.get());
    const Value* found = branches.guess.Find(data, *branches.variable);
    const QString* text = found ? found->IfText() : nullptr;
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

/// An "if" whose conditions are tests: the outcome is the branch, or the last branch when no condition holds.
const Value& DecideBranch(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const std::size_t branch = Decide(static_cast<const Test*>(arguments.compiled.get()), data, evaluation);
    if (const std::size_t at = 2 * branch + 1; at < arguments.size())
        return Evaluate(arguments.data()[at], data, slot, evaluation);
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
        arguments.compiled =
            std::make_shared<const TextBranches>(TextBranches{FieldGuess(*variable), variable, TextTable(texts)});
        return IfByText;
    }
    // Each branch is an outcome, which a test holds in fewer bits than its place.
    const std::size_t pairs = arguments.size() / 2;
    if (pairs >= Reached)
        return equalities ? IfOfEqualities : nullptr;
    DecisionBuilder builder;
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        const auto outcome = static_cast<std::uint32_t>(pair);
        const std::uint32_t next = pair + 1 < pairs ? builder.Label() : builder.Outcome(outcome + 1);
        builder.Add(arguments[2 * pair], builder.Outcome(outcome), next);
        if (pair + 1 < pairs)
            builder.Place(next);
    }
    if (std::shared_ptr<const void> tests = builder.Finish(Shape::If)) {
        arguments.compiled = std::move(tests);
        return DecideBranch;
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
    table.AddOperator(u"if"_s, NativeOperation{.native = If, .specialize = SpecializeIf, .choosesBranch = true});
    table.AddOperator(u"?:"_s, NativeOperation{.native = If, .specialize = SpecializeIf, .choosesBranch = true});
}

} // namespace JsonLogic
