/*
 * Checks an evaluator that compiles a rule from JSON and applies it to a data value. Many tests
 * are tables of rules and expected JSON, run against one shared record. Others write the same
 * question in two forms, one plain and one that takes a more general way through the evaluator,
 * and require the same answer or an error from both. The rest cover one compiled rule used on
 * changing data and on several threads, how long values live, and the errors for bad rules, deep
 * nesting and too much work.
 */
#include "HostileRules.h"
#include "rules/jsonlogic/EvaluateOperators.h"
#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/JsonLogicEvaluator.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <thread>
#include <tuple>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace JsonLogic {
namespace {

struct Case {
    const char* rule;
    const char* answer;
};

// Built once, at the first call, and then shared by reference. WIDTH is a float, whose binary
// value differs from that of the double 110.062, yet the tests expect the two to compare as equal
// and to be written alike. PARTS is a number of the program and not of JSON, which matters to
// "===".
const Value& Data()
{
    static const Value data = Value::RecordOf({
        {u"PARTS"_s, 3},
        {u"WIDTH"_s, 110.062F},
        {u"NAME"_s, u"home"_s},
        {u"LONG"_s, u"ceilingFinish-17"_s},
        {u"NOTHING"_s, Value()},
        {u"SIDES"_s, Value::TextListOf({u"B"_s, u"D"_s})},
        {u"NESTED"_s, Value::FromJson(ordered_json::parse(R"({"rows": [[1, 2], [3]]})"))},
    });
    return data;
}

// Compiles the rule anew at each call, so nothing carries over between rows. An expected error may
// come from compiling or from applying, and the tests that use this do not tell the two apart.
Value Evaluate(const char* rule)
{
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    return evaluator.Apply(evaluator.Compile(ordered_json::parse(rule)), Data());
}

void ExpectAnswers(std::initializer_list<Case> cases)
{
    // Both sides are compared as JSON values, where 7 and 7.0 are equal, so the tables do not pin
    // whether an answer is whole or floating.
    for (const auto& [rule, answer] : cases)
        EXPECT_EQ(Evaluate(rule).ToJson(), ordered_json::parse(answer)) << rule;
}

TEST(JsonLogic, Arithmetic)
{
    // A sum turns into a text at the first item that is no number: 1 and 2 make 3, then "x" and 4
    // are appended to give "3x4". Spaces, a sign, an exponent and commas before the decimal point
    // are read, so " -1,200.5e1 " is -12005, but "1.2,3" stays a text. A null is passed over in a
    // difference or product. Infinity is read through "cat", as JSON has no number for it.
    ExpectAnswers({
        {R"({"+": []})", "0"},
        {R"({"+": [" -1,200.5e1 "]})", "-12005"},
        {R"({"+": ["a"]})", R"("a")"},
        {R"({"+": [1, 2, "x", 4]})", R"("3x4")"},
        {R"({"+": ["1.2,3", 1]})", R"("1.2,31")"},
        {R"({"-": [5]})", "-5"},
        {R"({"-": [10, 2, true]})", "7"},
        {R"({"-": [5, null]})", "5"},
        {R"({"*": [5, null]})", "5"},
        {R"({"/": 4})", "0.25"},
        {R"({"cat": {"/": [1, 0]}})", R"("Infinity")"},
        {R"({"%": [-7, 4]})", "-3"},
        {R"({"max": [1, "7", {"var": "PARTS"}]})", "7"},
        {R"({"min": [1, -2, null]})", "-2"},
        {R"({"within": [100, 103, 3]})", "true"},
        {R"({"within": [100, 103.5, 3]})", "false"},
    });
}

TEST(JsonLogic, EqualityAndOrder)
{
    // Plain equality goes by the text form, so 1 equals "1" but not "1.0", and null equals "" but
    // not 0. Two lists written apart are unequal, while the same list read twice is equal. Unlike
    // in IEEE arithmetic, 0/0 equals itself. A chain of "<" needs each neighbouring pair in order:
    // 1, 2, 3 holds and 1, 3, 2 does not.
    ExpectAnswers({
        {R"({"==": [1, "1"]})", "true"},
        {R"({"==": [1, "1.0"]})", "false"},
        {R"({"==": [null, ""]})", "true"},
        {R"({"==": [true, 1]})", "true"},
        {R"({"==": [true, "True"]})", "true"},
        {R"({"!=": [null, 0]})", "true"},
        {R"({"==": [[1], [1]]})", "false"},
        {R"({"==": [{"var": "SIDES"}, {"var": "SIDES"}]})", "true"},
        {R"({"==": [{"/": [0, 0]}, {"/": [0, 0]}]})", "true"},
        {R"({"==": [{"var": "PARTS"}, 3]})", "true"},
        {R"({"===": [{"var": "PARTS"}, 3]})", "false"},
        {R"({"!==": [3, 3]})", "false"},
        {R"({"<": [1, 2, 3]})", "true"},
        {R"({"<": [1, 3, 2]})", "false"},
        {R"({"<": [5]})", "true"},
        {R"({">": ["10", 9, null]})", "true"},
        {R"({"<=": [110.062, {"var": "WIDTH"}, 110.062]})", "true"},
        {R"({">=": [1, 2]})", "false"},
    });
}

TEST(JsonLogic, BranchesEvaluateOnlyWhatTheyReach)
{
    // The unknown operators stand where evaluation must not arrive, so compiling has to accept
    // them and leave the error to the moment they run. "and" answers with the first item that
    // counts as false and "or" with the first that counts as true, not with a boolean. The text
    // "0" counts as true, so the invalid {} after it is not reached.
    ExpectAnswers({
        {R"({"and": [1, "", {"unknown": []}]})", R"("")"},
        {R"({"and": [1, "x"]})", R"("x")"},
        {R"({"or": [0, [], "0", {}]})", R"("0")"},
        {R"({"if": []})", "null"},
        {R"({"if": [false, {"unknown": []}]})", "null"},
        {R"({"?:": [false, 1, 2]})", "2"},
        {R"({"if": [false, 1, true, 3, 4]})", "3"},
        {R"([{"!": [[]]}, {"not": 1}, {"!!": {"var": "NESTED"}}])", "[true, false, true]"},
        {R"({"log": 5, "ignored": 6})", "5"},
    });
}

TEST(JsonLogic, ReadsData)
{
    // A default stands in for a null field as well as for a missing one, but "missing" reports
    // only the latter: NOTHING is there, though null. Names are case-sensitive. "local" makes its
    // first argument the data of the second, so with null as data even NAME is missing.
    // "missing_some" answers with an empty list once enough names are present: one of NAME and B
    // is enough for 1, but for 2 it reports B.
    ExpectAnswers({
        {R"({"var": "NESTED.rows.0.1"})", "2"},
        {R"({"var": "NESTED.rows.-1"})", "null"},
        {R"({"var": "SIDES.-1"})", R"("B")"},
        {R"({"var": ["SIDES.2", "none"]})", R"("none")"},
        {R"({"var": ["name", 7]})", "7"},
        {R"({"var": ["NOTHING", 7]})", "7"},
        {R"({"var": ["Z", 7, 8]})", "null"},
        {R"({"local": [{"var": "SIDES"}, {"var": 1}]})", R"("D")"},
        {R"({"local": [{"merge": [["a"], {"cat": ["b", "c"]}]}, {"var": 1}]})", R"("bc")"},
        {R"({"local": [{"merge": [["a"], ["b"]]}]})", R"(["a", "b"])"},
        {R"([{"local": []}, {"local": 4}, {"local": [4, {"var": []}]}])", "[null, 4, 4]"},
        {R"({"missing": ["NOTHING", "NOTHING.deeper", "B", "NAME.x"]})", R"(["B", "NAME.x"])"},
        {R"({"missing": {"merge": ["NAME", 5]}})", R"(["5"])"},
        {R"({"local": [null, {"missing": ["NAME", "B"]}]})", R"(["NAME", "B"])"},
        {R"({"missing_some": [1, ["NAME", "B"]]})", "[]"},
        {R"({"missing_some": [2, ["NAME", "B"]]})", R"(["B"])"},
    });
}

TEST(JsonLogic, FieldsAreFoundWhateverTheLengthsOfTheirNames)
{
    // A record tells a name of a length that none of its fields has as missing at once; lengths are counted round 64.
    const std::string a(1, 'A');
    // The lengths 1, 65 and 129 leave the same remainder by 64. So the name of 129 letters passes
    // a check by length alone and has to be told apart by comparison, as does the one of 65 N,
    // which is as long as a real field.
    const std::string l(64, 'L');
    const std::string m(65, 'M');
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    const Value data = Value::RecordOf({{QString::fromStdString(a), 1},
                                        {QString::fromStdString(l), 64},
                                        {QString::fromStdString(m), 65},
                                        {u"NESTED"_s, Value::RecordOf({{u"B"_s, 2}})}});
    for (const auto& [name, expected] :
         std::vector<std::pair<std::string, ordered_json>>{{a, 1},
                                                           {l, 64},
                                                           {m, 65},
                                                           {"NESTED.B", 2},
                                                           {"AB", nullptr},
                                                           {std::string(129, 'A'), nullptr},
                                                           {std::string(65, 'N'), nullptr},
                                                           {std::string(64, 'A'), nullptr},
                                                           {"NESTED.BB", nullptr}}) {
        SCOPED_TRACE(name);
        const ordered_json written{{"var", name}};
        // The name is worked out by an operator here, so the lookup cannot rest on a name written
        // in the rule.
        const ordered_json readWhileRunning{{"var", {{"cat", {name}}}}};
        EXPECT_EQ(evaluator.Apply(evaluator.Compile(written), data).ToJson(), expected);
        EXPECT_EQ(evaluator.Apply(evaluator.Compile(readWhileRunning), data).ToJson(), expected);
        // The data goes through JSON first, so its field names are made anew. The list must be
        // empty exactly when the name has a value above.
        const ordered_json missing = evaluator.ApplyJson({{"missing", {name}}}, data.ToJson()).ToJson();
        EXPECT_EQ(missing.empty(), !expected.is_null());
    }
}

TEST(JsonLogic, EachRecordMadeFromJsonIsReadByItsOwnFieldNames)
{
    // Records of one field each, named alike but for one character, at the same place: more names than are kept as
    // the program's own, so that some are and some are not. Each condition reads its field again in every record.
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    const Rule read = evaluator.Compile(ordered_json::parse(R"({"var": "F01000"})"));
    const Rule test = evaluator.Compile(ordered_json::parse(R"({"if": [{"==": [{"var": "F01000"}, 7]}, 1, 2]})"));
    // The second round meets each name again after 10,000 others have gone by, so names seen
    // before and names seen for the first time must answer alike.
    for (const int round : {0, 1}) {
        for (int index = 0; index < 10'000; ++index) {
            // The letter, five digits and the closing zero take seven of the eight places, as the
            // index stays below 10,000.
            char name[8];
            std::snprintf(name, sizeof name, "F%05d", index);
            const Value data = Value::FromJson({{name, 7}});
            // Only index 1000 is written as F01000, the name that both rules read. Any other
            // record must give null and the branch 2.
            const bool named = index == 1000;
            ASSERT_EQ(evaluator.Apply(read, data).ToJson(), named ? ordered_json(7) : ordered_json()) << name << round;
            ASSERT_EQ(evaluator.Apply(test, data).ToJson(), named ? 1 : 2) << name << round;
        }
    }
}

TEST(JsonLogic, WhatAnOperatorLeavesInItsSlotEndsWithTheEvaluation)
{
    // Each condition works out a value that holds the text of the data in the slot that it is given, and answers a
    // boolean of its own, as the answer of the rule or as an item of an array.
    const QString text = u"1"_s + u"2"_s;
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    // The text reads as 12, so 12 < 1 is false and 12 <= 20 is true. A "reduce" over an empty list
    // answers with its start value, which hands the text on without changing it.
    for (const auto& [rule, answer] : std::initializer_list<Case>{
             {R"({"!": {"merge": [{"var": "x"}]}})", "false"},
             {R"({"<": [{"reduce": [[], 0, {"var": "x"}]}, 1]})", "false"},
             {R"([{"!!": {"merge": [{"var": "x"}]}}, 2])", "[true, 2]"},
             {R"([1, {"<=": [{"reduce": [[], 0, {"var": "x"}]}, 20]}])", "[1, true]"},
         }) {
        {
            // The data, the rule and the answer end with this block, before the check below. Only
            // a value left behind in the evaluator could then still share the text. The text is
            // joined at run time so that it has a counted buffer of its own, which a literal
            // lacks.
            const Value data = Value::RecordOf({{u"x"_s, Value(text)}});
            EXPECT_EQ(evaluator.Apply(evaluator.Compile(ordered_json::parse(rule)), data).ToJson(),
                      ordered_json::parse(answer))
                << rule;
        }
        EXPECT_TRUE(text.isDetached()) << rule << " kept a copy of the text";
    }
}

TEST(JsonLogic, OneCompiledRuleReadsEachDataObjectAfresh)
{
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    // The five questions ask for the value, equality, inequality with the sides swapped, an item
    // within the field, and absence. The rule is compiled once, so anything it remembers about
    // where B was found must be checked again for each data object.
    const Rule rule = evaluator.Compile(ordered_json::parse(
        R"([{"var": "B"}, {"==": [{"var": "B"}, "b"]}, {"!=": ["b", {"var": "B"}]}, {"var": "B.0"}, {"missing": ["B"]}])"));
    const auto apply = [&](const char* data) {
        return evaluator.Apply(rule, Value::FromJson(ordered_json::parse(data)));
    };

    // The field moves, is missing, is null and is a list between one data object and the next.
    EXPECT_EQ(apply(R"({"A": 1, "B": "b"})").ToJson(), ordered_json::parse(R"(["b", true, false, null, []])"));
    EXPECT_EQ(apply(R"({"B": "x", "A": 1})").ToJson(), ordered_json::parse(R"(["x", false, true, null, []])"));
    EXPECT_EQ(apply(R"({"A": "b", "C": 1})").ToJson(), ordered_json::parse(R"([null, false, true, null, ["B"]])"));
    // B is there but null, so its value is null while "missing" stays empty.
    EXPECT_EQ(apply(R"({"B": null})").ToJson(), ordered_json::parse(R"([null, false, true, null, []])"));
    // A list is not equal to the text of its only item, but "B.0" now finds that item.
    EXPECT_EQ(apply(R"({"C": 1, "B": ["b"]})").ToJson(), ordered_json::parse(R"([["b"], false, true, "b", []])"));
    EXPECT_EQ(apply(R"(["b"])").ToJson(), ordered_json::parse(R"([null, false, true, null, ["B"]])"));

    // The same with the program's own field names, as the questions name them: another name of the same length takes
    // the place where the field was, and then the field comes back to it.
    const auto applyToRecord = [&](std::vector<Field> fields) {
        return evaluator.Apply(rule, Value::RecordOf(std::move(fields))).ToJson();
    };
    EXPECT_EQ(applyToRecord({{u"A"_s, 1}, {u"B"_s, u"b"_s}}), ordered_json::parse(R"(["b", true, false, null, []])"));
    // C has the length of B, stands second as B did and holds the same text. A lookup that went by
    // the place alone would answer "b" here instead of null.
    EXPECT_EQ(applyToRecord({{u"A"_s, 1}, {u"C"_s, u"b"_s}}),
              ordered_json::parse(R"([null, false, true, null, ["B"]])"));
    EXPECT_EQ(applyToRecord({{u"B"_s, u"x"_s}, {u"C"_s, u"b"_s}}),
              ordered_json::parse(R"(["x", false, true, null, []])"));
    EXPECT_EQ(applyToRecord({{u"C"_s, 1}, {u"B"_s, u"b"_s}}), ordered_json::parse(R"(["b", true, false, null, []])"));
}

TEST(JsonLogic, ASearchAmongTextsThatDifferOnlyInTheirMiddleFindsEachOfThem)
{
    // Such texts once all went to one run of slots, which made a rules file of them take seconds to read. A few texts
    // are compared in turn, and more by hash: both are tried, around where one gives way to the other.
    const auto textAt = [](int index) { return u"AAAA%1BBBB"_s.arg(index, 6, 10, QChar(u'0')); };
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    // The index is padded to six digits, so text 7 is AAAA000007BBBB, and all texts have the same
    // length, start and end.
    for (const int count : {1, 2, 8, 9, 2000}) {
        SCOPED_TRACE(count);
        ordered_json texts = ordered_json::array();
        ordered_json branches = ordered_json::array();
        // The branches are a flat run of conditions and results. For two texts they are: X is text
        // 0, 0, X is text 1, 1, and then the repeated text 0 with -1, which must not be the
        // answer. There is no last branch, so an unlisted text gives null.
        for (int index = 0; index < count; ++index) {
            texts.push_back(textAt(index).toStdString());
            branches.push_back({{"==", {{{"var", "X"}}, textAt(index).toStdString()}}});
            branches.push_back(index);
        }
        // A text written twice answers as where it is first written.
        branches.push_back({{"==", {{{"var", "X"}}, textAt(0).toStdString()}}});
        branches.push_back(-1);
        const Rule search = evaluator.Compile(ordered_json{{"in", ordered_json::array({{{"var", "X"}}, texts})}});
        const Rule branch = evaluator.Compile(ordered_json{{"if", branches}});
        const auto answers = [&](const QString& text) {
            const Value data = Value::RecordOf({{u"X"_s, text}});
            return std::pair{*evaluator.Apply(search, data).IfBoolean(), evaluator.Apply(branch, data).ToJson()};
        };
        // Tries the first, a middle and the last text. With a count of 1 all three are the same.
        for (const int index : {0, count / 2, count - 1})
            EXPECT_EQ(answers(textAt(index)), std::pair(true, ordered_json(index))) << index;
        // The text numbered count is the first one not listed. It differs from the listed ones
        // only in its digits, while AAAA differs in length.
        EXPECT_EQ(answers(textAt(count)), std::pair(false, ordered_json())) << count;
        EXPECT_EQ(answers(u"AAAA"_s), std::pair(false, ordered_json()));
    }
}

TEST(JsonLogic, ListsMadeOnOneThreadEndOnAnother)
{
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    // The variables make the evaluator build lists at each application, so there is something to
    // hand from one thread to the other.
    const Rule rule =
        evaluator.Compile(ordered_json::parse(R"([[{"var": "PARTS"}], {"merge": [[1], [{"var": "NAME"}]]}])"));
    // More lists than a thread keeps for later, made on one thread and ended on the other, both ways round.
    std::vector<Value> made(500);
    // The join comes before the lists are cleared, so the two threads do not touch the vector at
    // the same time. The lists then end on this thread, after the one that made them has finished.
    std::thread([&] { std::ranges::generate(made, [&] { return evaluator.Apply(rule, Data()); }); }).join();
    made.clear();
    std::ranges::generate_n(std::back_inserter(made), 500, [&] { return evaluator.Apply(rule, Data()); });
    std::thread([&] { made.clear(); }).join();
    // One more answer after both directions shows that lists built from then on still come out
    // right.
    EXPECT_EQ(evaluator.Apply(rule, Data()).ToJson(), ordered_json::parse(R"([[3], [1, "home"]])"));
}

TEST(JsonLogic, RecordsCopiedOnSeveralThreadsAtOnceEndWithTheirLastCopy)
{
    const ordered_json json = ordered_json::parse(R"({"A": [1, "x"], "B": {"C": "home"}})");
    // Held in an optional so that the original can be ended by hand, before the copies are read.
    std::optional<Value> record = Value::FromJson(json);
    // Sized before the threads start, because each thread keeps a reference to its own item and a
    // growing vector would move them.
    std::vector<Value> kept(4);
    std::vector<std::thread> threads;
    // Each thread writes only to its own item and only reads the record. Each copy also ends the
    // one before it, so copies begin and end all the time on four threads.
    for (Value& last : kept) {
        threads.emplace_back([&record, &last] {
            for (int copy = 0; copy < 20000; ++copy)
                last = *record;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Only after the joins, as the threads read the record until then. From here the copies have
    // to keep the contents alive by themselves.
    record.reset();
    for (const Value& last : kept)
        EXPECT_EQ(last.ToJson(), json);
}

TEST(JsonLogic, Lists)
{
    // "reduce" goes from left to right: from 0 it makes "10", "210" and then "3210". "all" is
    // false for an empty list, while "none" is true. "merge" opens one level only, so [[4]] gives
    // [4]. Over null, "map" answers with an empty list but "filter" with null. "in" goes by the
    // text form, so 2 is found in ["1", "2"] and null in a list with an empty text.
    ExpectAnswers({
        {R"({"map": [[1, 2], {"*": [{"var": ""}, 2]}]})", "[2, 4]"},
        {R"({"map": [null, 1]})", "[]"},
        {R"({"filter": [[0, 1, "", "x"], {"var": ""}]})", R"([1, "x"])"},
        {R"({"filter": [null, true]})", "null"},
        {R"({"reduce": [[1, 2, 3], {"cat": [{"var": "current"}, {"var": "accumulator"}]}, 0]})", R"("3210")"},
        {R"({"reduce": [5, 1, 0]})", "0"},
        {R"([{"all": [[], true]}, {"none": [[], true]}, {"some": [[], true]}])", "[false, true, false]"},
        {R"({"all": [[1, " TRUE "], {"var": ""}]})", "true"},
        {R"({"all": [[0, "x"], {"var": ""}]})", "false"},
        {R"({"some": [{"var": "SIDES"}, {"==": [{"var": ""}, "D"]}]})", "true"},
        {R"({"merge": [[1, 2], null, [[4]]]})", "[1, 2, null, [4]]"},
        // Lists of more items than are gathered in place, and of just as many.
        {R"({"merge": [[1, 2, 3, 4, 5, 6], {"var": "SIDES"}, "x", {"var": "PARTS"}, [[4]]]})",
         R"([1, 2, 3, 4, 5, 6, "B", "D", "x", 3, [4]])"},
        {R"({"merge": [[1, 2, 3, 4, 5, 6, 7], {"var": "NAME"}]})", R"([1, 2, 3, 4, 5, 6, 7, "home"])"},
        // Parts that a merge works out, that the data holds, and that are empty.
        {R"({"merge": [{"cat": ["a", {"var": "NAME"}]}, {"merge": [{"var": "SIDES"}, {"var": "PARTS"}]}, [],
                       {"var": "NOTHING"}]})",
         R"(["ahome", "B", "D", 3, null])"},
        {R"([1, 2, 3, 4, 5, 6, 7, {"var": "NAME"}, {"var": "SIDES"}])", R"([1, 2, 3, 4, 5, 6, 7, "home", ["B", "D"]])"},
        {R"([1, 2, 3, 4, 5, 6, 7, {"var": "NAME"}])", R"([1, 2, 3, 4, 5, 6, 7, "home"])"},
        {R"([{"in": [2, ["1", "2"]]}, {"in": [null, ["a", ""]]}, {"in": ["b", ["a"]]}])", "[true, true, false]"},
        {R"([{"in": [true, [1]]}, {"in": ["D", {"var": "SIDES"}]}, {"in": [1, []]}])", "[true, true, false]"},
    });

    // A long array whose items worked out lie among its constants, and after them.
    ordered_json rule = ordered_json::array();
    ordered_json answer = ordered_json::array();
    // Each seventh item, from index 0 to 63, reads PARTS and becomes 3, so ten variables lie
    // spread among sixty constants.
    for (int index = 0; index < 70; ++index) {
        rule.push_back(index % 7 ? ordered_json(index) : ordered_json{{"var", "PARTS"}});
        answer.push_back(index % 7 ? index : 3);
    }
    rule.push_back(ordered_json::parse("[[1]]"));
    answer.push_back(ordered_json::parse("[[1]]"));
    rule.push_back({{"var", "SIDES"}});
    answer.push_back(ordered_json::parse(R"(["B", "D"])"));
    EXPECT_EQ(Evaluate(rule.dump().c_str()).ToJson(), answer);
}

/// The answer to the rule, or "error", with each "@" of the rule reading the variable, and each "L(...)" the constant
/// within or, when `plain`, a variable that the data lacks whose default is that constant, which is no choice.
ordered_json AnswerChoosing(std::string rule, const char* variable, bool plain)
{
    // The text put in holds no "@", so the search may go on from the same place without meeting
    // its own result.
    for (std::size_t at = rule.find('@'); at != std::string::npos; at = rule.find('@', at))
        rule.replace(at, 1, std::string(R"({"var": ")") + variable + R"("})");
    // A constant ends at the first closing parenthesis, so none may hold one itself. ABSENT is no
    // field of the data, so the plain form always falls back to its default.
    for (std::size_t at = rule.find("L("); at != std::string::npos; at = rule.find("L(", at)) {
        const std::size_t end = rule.find(')', at);
        const std::string constant = rule.substr(at + 2, end - at - 2);
        const std::string written = plain ? R"({"var": ["ABSENT", )" + constant + "]}" : constant;
        rule.replace(at, end - at + 1, written);
        at += written.size();
    }
    try {
        // Two rules that both fail count as alike, whatever their messages. Another kind of
        // exception is not caught and fails the test.
        return Evaluate(rule.c_str()).ToJson();
    } catch (const EvaluationError&) {
        return "error";
    }
}

TEST(JsonLogic, ListsOfChoicesAmongConstantsAnswerAsListsMadeAnew)
{
    std::string manyWays = R"({"merge": [)";
    // Seven choices of two lists each make 128 possible results.
    for (int index = 0; index < 7; ++index)
        manyWays += std::string(index ? ", " : "") + R"({"if": [@, L([1]), L([2])]})";
    manyWays += "]}";
    const std::vector<std::string> rules{
        // A constant and one of several constants, with and without a last branch.
        R"({"merge": [L(["BX", "DX"]), {"if": [{"==": [@, "home"]}, L(["A1"]), {"in": [@, ["x", 3]]}, L(["B1", "B2"]),
                                               L(["C1"])]}]})",
        R"({"merge": [L(["BX"]), {"if": [{"==": [@, "home"]}, L(["A1", "A2"])]}]})",
        // Choices within choices, and merges of them within an array.
        R"([{"if": [@, L(["S"]), L([])]}, {"merge": [{"if": [{">": [@, 2]}, {"if": [{"===": [@, 3]}, L(["T"]), L("U")]},
                                                              L([])]}, {"?:": [{"!": @}, L([[1]]), L(7)]}]}, L(2)])",
        // Conditions that fail for some variables.
        R"([{"if": [{"<": [@, {"var": ["Q", "x"]}]}, L(1), L(2)]}, {"if": [{"in": ["o", @]}, L("o"), L(null)]}])",
        // More ways to choose than are worked out.
        manyWays,
    };
    // For the first rule, NAME is "home" and gives BX, DX, A1, while PARTS is 3, is found in ["x",
    // 3] and gives BX, DX, B1, B2. The expected answers are not written out: the plain form
    // supplies them.
    for (const std::string& rule : rules) {
        for (const char* variable : {"NAME", "PARTS", "WIDTH", "SIDES", "NOTHING", "Z"}) {
            EXPECT_EQ(AnswerChoosing(rule, variable, false), AnswerChoosing(rule, variable, true)) << rule << variable;
        }
    }
}

TEST(JsonLogic, ChainsOfTextsAndConstantPartsAnswerAsWritten)
{
    const char* chain = R"({"if": [{"==": [{"var": "%1"}, "a"]}, 1, {"==": ["3", {"var": "%1"}]}, 2,
        {"==": [{"var": "%1"}, "home"]}, 3, {"==": [{"var": "%1"}, "home"]}, 4, {"==": [{"var": "%1"}, "B"]}, 5%2]})";
    const auto chainOf = [&](const char* variable, const char* otherwise) {
        // The second text brings its own comma, so an empty one leaves an "if" without a last
        // branch.
        return QString::fromLatin1(chain).arg(QLatin1StringView(variable), QLatin1StringView(otherwise)).toStdString();
    };
    for (const auto& [variable, otherwise, answer] :
         std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"NAME", ", 6", "3"},    // the first of two equal texts
             {"PARTS", ", 6", "2"},   // a number of the data, compared by its text form
             {"SIDES", ", 6", "6"},   // a list is no text
             {"NOTHING", "", "null"}, // null is the empty text, and there is no else
             {"Z", ", 6", "6"},
         })
        EXPECT_EQ(Evaluate(chainOf(variable, otherwise).c_str()).ToJson(), ordered_json::parse(answer)) << variable;

    ExpectAnswers({
        {R"({"if": [{"var": "NAME"}, {"merge": [["a"], "b"]}, {"cat": ["x", null]}]})", R"(["a", "b"])"},
        {R"({"in": [{"var": "NAME"}, {"merge": [["x"], {"cat": ["ho", "me"]}]}]})", "true"},
        {R"({"in": [{"var": "PARTS"}, {"merge": [["x"], {"cat": [1, 2]}, "3"]}]})", "true"},
    });
    // NOTHING counts as false, so the last branch runs and its null cannot be joined. The first
    // rule of the table above has the same branch but does not reach it, since NAME counts as
    // true.
    EXPECT_THROW(Evaluate(R"({"if": [{"var": "NOTHING"}, 1, {"cat": ["x", null]}]})"), EvaluationError);

    // Many texts, of which some differ only in the middle, and some only in length.
    std::vector<std::string> texts;
    // Index 8 gives TYP_1___8_X: the remainder by 7, as many underscores as the remainder by 5,
    // then the index itself.
    for (int index = 0; index < 300; ++index)
        texts.push_back("TYP_" + std::to_string(index % 7) + std::string(static_cast<std::size_t>(index % 5), '_') +
                        std::to_string(index) + "_X");
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    const Rule sought = evaluator.Compile({{"in", {{{"var", "T"}}, texts}}});
    for (const std::string& text : texts) {
        // Besides the text itself, tries it one character longer, without its first character, and
        // with its last one changed. The expectation counts in the list itself, so the listed
        // texts must differ from each other, or a count of 2 would read as not found.
        for (const std::string& near : {text, text + "_", text.substr(1), text.substr(0, text.size() - 1) + "Y"}) {
            const Value data = Value::RecordOf({{u"T"_s, QString::fromStdString(near)}});
            EXPECT_EQ(*evaluator.Apply(sought, data).IfBoolean(), std::ranges::count(texts, near) == 1) << near;
        }
    }
}

/// The answer to the rule, or "error"; each "@" of the rule reads the variable, as its own rule or, when `general`, as
/// any other argument, since a variable with a default is read step by step.
ordered_json AnswerReading(std::string rule, const char* variable, bool general)
{
    // A default of null gives the same answer as none, so the two forms differ only in how the
    // variable is read.
    const std::string read = general ? std::string(R"({"var": [")") + variable + R"(", null]})"
                                     : std::string(R"({"var": ")") + variable + R"("})";
    // The search goes on behind the text just put in.
    for (std::size_t at = rule.find('@'); at != std::string::npos; at = rule.find('@', at + read.size()))
        rule.replace(at, 1, read);
    try {
        return Evaluate(rule.c_str()).ToJson();
    } catch (const EvaluationError&) {
        return "error";
    }
}

void ExpectGeneralAnswers(const std::vector<std::string>& rules)
{
    // The variables cover a short and a long text, a whole and a floating number, a list, a null
    // and a missing field. The failure message names the rule and the variable, as the rules are
    // generated.
    for (const std::string& rule : rules) {
        for (const char* variable : {"NAME", "LONG", "PARTS", "WIDTH", "SIDES", "NOTHING", "Z"})
            EXPECT_EQ(AnswerReading(rule, variable, false), AnswerReading(rule, variable, true)) << rule << variable;
    }
}

TEST(JsonLogic, NegatedComparisonsAndSearchesAnswerAsTheirParts)
{
    std::vector<std::string> rules;
    // Three negations, five tests and six constants, each with the variable on either side, make
    // 180 rules, and each runs for seven variables.
    for (const char* negation : {"!", "!!", "not"}) {
        for (const char* test : {"==", "===", "!=", "!==", "in"}) {
            for (const char* constant : {R"("home")", "3", R"("3")", R"("ho")", R"(["home", "x"])", R"(["B", 3])"}) {
                const std::string around = std::string(R"({")") + negation + R"(": {")" + test + R"(": [)";
                rules.push_back(around + "@, " + constant + "]}}");
                rules.push_back(around + constant + ", @]}}");
            }
        }
    }
    ExpectGeneralAnswers(rules);
}

TEST(JsonLogic, ConditionsOfAndAndOrAnswerAsTheirParts)
{
    const std::vector<std::string> conditions{
        R"({"==": [@, "home"]})", R"({"!=": ["x", @]})",           R"({"===": [@, "3"]})",
        R"({"!==": [@, "3"]})",   R"({"in": [@, ["home", "x"]]})", R"({"!": {"in": [@, ["3", "x"]]}})",
        R"({"==": [@, 3]})",
    };
    std::vector<std::string> rules;
    // A join of a single condition is tried as well as each ordered pair, a condition paired with
    // itself included, so neither the order nor a repeat may change the answer.
    for (const char* join : {"and", "or"}) {
        for (const std::string& first : conditions) {
            rules.push_back(std::string(R"({")") + join + R"(": [)" + first + "]}");
            for (const std::string& second : conditions) {
                const std::string both = std::string(R"({")") + join + R"(": [)" + first + ", " + second + "]}";
                rules.push_back(both);
                for (const char* negation : {"!", "!!"})
                    rules.push_back(std::string(R"({")") + negation + R"(": )" + both + "}");
            }
        }
    }
    // The same conditions as those of an "if", with and without a last branch.
    for (const std::string& first : conditions) {
        // With no last branch an "if" may have to answer null, so both forms are tried.
        for (const std::string& second : conditions) {
            rules.push_back(R"({"if": [)" + first + R"(, "a", )" + second + R"(, "b", "c"]})");
            rules.push_back(R"({"if": [)" + first + R"(, "a", )" + second + R"(, "b"]})");
        }
    }
    ExpectGeneralAnswers(rules);
}

TEST(JsonLogic, ConditionsWithinConditionsAnswerAsTheirParts)
{
    // Some conditions fail for some variables: a search for "ho" in the null of NOTHING is an
    // error. Both forms must then fail, or must both stop before that condition. The text with the
    // X has the length of LONG and differs from it in one letter in the middle, so a comparison of
    // length and ends is not enough.
    const std::vector<std::string> conditions{
        "@",
        R"({">": [@, 100]})",
        R"({"<=": [3, @]})",
        R"({"<": [@, "110.062"]})",
        R"({">=": [@, true]})",
        R"({"==": [@, 110.062]})",
        R"({"!=": [@, 3]})",
        R"({"===": [@, 3]})",
        R"({"==": ["home", @]})",
        R"({"in": [@, ["home", "x"]]})",
        R"({"==": [@, "ceilingFinish-17"]})",
        R"({"!=": ["ceilingXinish-17", @]})",
        R"({"==": [{"var": "PARTS"}, @]})",
        R"({"if": [@, false, true]})",
        R"({"in": ["ho", @]})",
        R"({"in": ["ceilingFinish-17", @]})",
        R"({"!": {"in": ["Finish", @]}})",
        R"({"in": ["", @]})",
    };
    std::vector<std::string> rules;
    for (const std::string& first : conditions) {
        // Each pair goes into five shapes that mix "if", "and", "or" and negation, with some
        // conditions used twice, so that one condition is reached by different ways within a rule.
        for (const std::string& second : conditions) {
            const std::string both = first + ", " + second;
            rules.push_back(R"({"if": [)" + first + R"(, "a", )" + second + R"(, "b", "c"]})");
            rules.push_back(R"({"if": [{"and": [)" + both + R"(]}, "a", {"or": [)" + both + R"(]}, "b"]})");
            rules.push_back(R"({"and": [)" + first + R"(, {"or": [)" + second + ", " + first + "]}]}");
            rules.push_back(R"({"!": {"or": [)" + first + R"(, {"!": {"and": [)" + both + "]}}]}}");
            rules.push_back(R"({"!!": {"or": [{"and": [)" + both + "]}, " + second + "]}}");
        }
    }
    ExpectGeneralAnswers(rules);
}

TEST(JsonLogic, AnIfOfMoreConditionsThanTestsHoldReachesItsLastBranches)
{
    // One more pair than a test's places can tell apart from the outcomes, and many more.
    for (const std::size_t pairs : {std::size_t{32768}, std::size_t{50000}}) {
        std::string rule = R"({"if": [)";
        // PARTS is 3, so each of these conditions is false and evaluation has to pass them all.
        // The loop stops one short because the pair added after it is the last one counted.
        for (std::size_t pair = 0; pair + 1 < pairs; ++pair)
            rule += R"({"==": [{"var": "PARTS"}, 7]}, "early", )";
        // This condition is true, so "early" would show a wrong jump and "otherwise" a condition
        // left out.
        rule += R"({"==": [{"var": "NAME"}, "home"]}, "last", "otherwise"]})";
        EXPECT_EQ(Evaluate(rule.c_str()).ToJson(), "last") << pairs;
    }
}

TEST(JsonLogic, JoinsComparedOrSoughtAnswerAsTheTextsThatTheyJoin)
{
    const std::string longPart = '"' + std::string(300, 'x') + '"';
    // These include an empty join and one of constants only. A list joins with commas and true as
    // True, so SIDES and true make "B,DTrue", a text that one of the searches looks for.
    const std::vector<std::string> joins{
        R"([{"var": "NAME"}, "/", {"var": "PARTS"}])",
        R"([{"var": "WIDTH"}, {"var": "NAME"}])",
        R"([{"var": "SIDES"}, true])",
        R"([{"var": "NOTHING"}, "x"])",
        "[]",
        "[" + longPart + R"(, {"var": "NAME"}])",
        R"(["h", "o", "m", "e", "/", 3])",
    };
    // The last test compares with 300 x followed by "home", which is what the join with the long
    // part makes. It drops the closing quote of that part to append the word.
    const std::vector<std::string> tests{
        R"({"==": [@, "home/3"]})",
        R"({"!=": ["home/3", @]})",
        R"({"===": [@, ""]})",
        R"({"!==": [@, "110.062home"]})",
        R"({"==": [@, 3]})",
        R"({"in": [@, ["home/3", "", "x", "110.062home"]]})",
        R"({"in": [@, ["B,DTrue", 3]]})",
        R"({"!": {"in": [@, ["home/3", "3"]]}})",
        R"({"!": {"==": [@, "home/3"]}})",
        R"({"!!": {"!=": [@, "home/3"]}})",
        R"({"==": [@, )" + longPart.substr(0, longPart.size() - 1) + R"(home"]})",
    };
    for (const std::string& join : joins) {
        for (std::string test : tests) {
            // Each test holds one "@", so a single replacement in each copy is enough.
            const std::size_t at = test.find('@');
            std::string general = test;
            // A join read through another operator is made as a text of its own, and compared as one.
            general.replace(at, 1, R"({"substr": [{"cat": )" + join + "}, 0]}");
            test.replace(at, 1, R"({"cat": )" + join + "}");
            // No "@" is left by now, so the variable named here has no effect. The helper serves
            // only to turn an error into an answer that can be compared.
            EXPECT_EQ(AnswerReading(test, "NAME", false), AnswerReading(general, "NAME", false)) << test;
        }
    }
    // Pins one true result, since the comparisons above would also pass if both forms were wrong
    // in the same way.
    EXPECT_EQ(Evaluate(R"({"in": [{"cat": [{"var": "NAME"}, "/", {"var": "PARTS"}]}, ["x", "home/3"]]})").ToJson(),
              true);
}

TEST(JsonLogic, ArithmeticOfVariablesAnswersAsItsParts)
{
    std::vector<std::string> rules;
    // The variable stands on both sides of the operator, also together with itself, because these
    // operations depend on the order or on what is passed over. NAME is no number, so its rules
    // may only agree by failing.
    for (const char* operation : {"-", "/", "*", "%"}) {
        const std::string around = std::string(R"({")") + operation + R"(": [)";
        for (const char* other : {"@", "4", R"("2")", "null", "2.5"}) {
            rules.push_back(around + "@, " + other + "]}");
            rules.push_back(around + other + ", @]}");
        }
    }
    ExpectGeneralAnswers(rules);
}

TEST(JsonLogic, Texts)
{
    // The first row joins "a", "True", "2", "2.5", "110.062" and "1E+20". A negative start counts
    // from the end, and one beyond the text wraps round: -7 and -2147483647 both leave -1 when
    // divided by 3, which is the last letter of "abc". A negative length cuts from the end: from 4
    // "jsonlogic" leaves "logic", and -2 makes it "log". A start of 2.5 counts as 2.
    ExpectAnswers({
        {R"({"cat": ["a", true, 2, 2.5, {"var": "WIDTH"}, 1e20]})", R"("aTrue22.5110.0621E+20")"},
        {R"([{"cat": [{"var": "WIDTH"}, true, "", {"var": "NAME"}]}, {"cat": [{"var": "NAME"}]}, {"cat": []}])",
         R"(["110.062Truehome", "home", ""])"},
        {R"([{"in": ["", ""]}, {"in": ["om", {"var": "NAME"}]}, {"in": ["OM", "home"]}])", "[true, true, false]"},
        {R"([{"in": ["home", {"var": "NAME"}]}, {"in": ["homE", "home"]}, {"in": ["homes", "home"]}, {"in": [3, "3"]}])",
         "[true, false, false, true]"},
        {R"({"substr": ["abc", -7]})", R"("c")"},
        {R"({"substr": ["abc", -2147483647]})", R"("c")"},
        {R"({"substr": ["jsonlogic", 4, -2]})", R"("log")"},
        {R"({"substr": ["abcdef", 2.5, "1"]})", R"("c")"},
        {R"({"substr": ["", -1]})", R"("")"},
    });
}

TEST(JsonLogic, ReportsErrors)
{
    // The arguments of "<" are all checked, so [2, 1, "x"] fails although 2 < 1 has already
    // settled the answer. "substr" does not clip: in "abc" a start of 2 leaves one letter, so a
    // length of 2 or a cut of 2 is an error. A null, which a difference passes over, cannot be
    // joined to a text.
    for (const char* rule : {
             R"({"foo": [1]})",
             R"({})",
             R"({"and": []})",
             R"({"!": []})",
             R"({"==": [1]})",
             R"({"max": []})",
             R"({"-": ["x"]})",
             R"({"+": ["a", null]})",
             R"({"<": [true, 2]})",
             R"({"<": [2, 1, "x"]})",
             R"({"cat": ["a", null]})",
             R"({"in": [null, "abc"]})",
             R"({"substr": ["abc", 4]})",
             R"({"substr": ["abc", 2, 2]})",
             R"({"substr": ["abc", 2, -2]})",
             R"({"substr": ["abc", "1.5"]})",
             R"({"substr": ["abc", -1e300]})",
             R"({"some": [["x"], {"var": ""}]})",
             R"({"missing_some": [1, {"var": "SIDES"}]})",
         })
        EXPECT_THROW(Evaluate(rule), EvaluationError) << rule;

    // These also pin the message, so that an error for another reason does not pass. "map" takes
    // null as an empty list, but "in" and "all" do not.
    for (const char* rule : {R"({"map": [5, 1]})", R"({"in": ["x", null]})", R"({"all": [null, true]})"})
        EXPECT_THAT([rule] { Evaluate(rule); }, testing::ThrowsMessage<EvaluationError>("Argument is not enumerable"));
}

TEST(JsonLogic, EndlessNestingIsAnError)
{
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    constexpr std::size_t Depth = 200'000;
    // The same nesting is tried as a rule and then as data, since each is read by its own way in.
    // Either must end in an error that can be caught, not in an exhausted stack.
    const ordered_json deep = ordered_json::parse(std::string(Depth, '[') + std::string(Depth, ']'));
    EXPECT_THROW(evaluator.ApplyJson(deep, nullptr), EvaluationError);
    EXPECT_THROW(evaluator.ApplyJson(true, deep), EvaluationError);

    // Neither rule nor data is deep here: each of the 200,000 steps puts the value so far into one
    // more list, so the depth grows only while the rule runs.
    const ordered_json wrapEachItem = ordered_json::parse(R"({"reduce": [{"var": ""}, [{"var": "accumulator"}], 0]})");
    EXPECT_THROW(evaluator.ApplyJson(wrapEachItem, std::vector<int>(Depth)), EvaluationError);
    // A merge nests one deeper than the deepest item that it gathers, whether from a list or not.
    for (const char* wrap : {R"({"merge": [[{"var": "accumulator"}]]})", R"({"merge": [[], [{"var": "accumulator"}]]})",
                             R"({"merge": [[1], [{"var": "accumulator"}], 2]})"}) {
        const auto wrapByMerging = ordered_json::parse(R"({"reduce": [{"var": ""}, )" + std::string(wrap) + ", 0]}");
        EXPECT_THROW(evaluator.ApplyJson(wrapByMerging, std::vector<int>(Depth)), EvaluationError) << wrap;
    }
    // Data as deep as a value may be, whose field "r" is one less.
    ordered_json data = 0;
    for (int nesting = 0; nesting < MaxNesting; ++nesting)
        data = ordered_json::object({{"r", data}});
    // The field "r" is one level less deep than the limit, and the merge adds that level back,
    // which is still allowed. The array around the merge in the next rule adds one more and goes
    // over.
    EXPECT_NO_THROW(evaluator.ApplyJson(ordered_json::parse(R"({"merge": [{"var": "r"}]})"), data));
    EXPECT_THROW(evaluator.ApplyJson(ordered_json::parse(R"([{"merge": [{"var": "r"}]}])"), data), EvaluationError);
}

/// "[0, 1, ..., count - 1]".
std::string Numbers(int count)
{
    // The first number is written before the loop, so the list has at least one item and the count
    // must be 1 or more.
    std::string list = "[0";
    for (int index = 1; index < count; ++index)
        list += "," + std::to_string(index);
    return list + "]";
}

TEST(JsonLogic, AnEvaluationThatWouldNotEndIsAnError)
{
    const std::string items = Numbers(200);
    const std::string many = Numbers(2000);
    const std::string longText = '"' + std::string(2000, 'a') + '"';
    // Three nested lists of 200 items ask for 8 million values, and two of 2000 for 4 million
    // comparisons. No item is -1, so the nested "some" cannot stop early. The joins and the search
    // pass over a text of 2000 characters 2000 times. Doubling a text 25 times would make over 33
    // million characters, and doubling a list 22 times over 4 million items.
    for (const std::string& rule : {
             // Each builds or walks millions of values, from a rule of some kilobytes.
             R"({"map": [)" + items + R"(, {"map": [)" + items + R"(, {"map": [)" + items + R"(, {"var": ""}]}]}]})",
             R"({"some": [)" + many + R"(, {"some": [)" + many + R"(, {"==": [{"var": ""}, -1]}]}]})",
             R"({"map": [)" + many + R"(, {"in": [{"var": ""}, )" + longText + "]}]}",
             R"({"map": [)" + many + R"(, {"in": [{"cat": [)" + longText + R"(, {"var": ""}]}, ["x", "y"]]}]})",
             R"({"map": [)" + many + R"(, {"==": [{"cat": [)" + longText + R"(, {"var": ""}]}, "x"]}]})",
             // Each doubles what it holds at every step.
             R"({"reduce": [)" + Numbers(25) + R"(, {"cat": [{"var": "accumulator"}, {"var": "accumulator"}]}, "x"]})",
             R"({"reduce": [)" + Numbers(25) + R"(, {"+": [{"var": "accumulator"}, {"var": "accumulator"}]}, "x"]})",
             R"({"reduce": [)" + Numbers(22) +
                 R"(, {"merge": [{"var": "accumulator"}, {"var": "accumulator"}]}, [1]]})",
         })
        EXPECT_THROW(Evaluate(rule.c_str()), LimitError) << rule.substr(0, 40);

    // What is only written once, however large, is worked out once.
    EXPECT_EQ(
        Evaluate((R"({"map": [)" + items + R"(, {"map": [)" + items + R"(, {"map": [)" + items + ", 1]}]}]}").c_str())
            .IfList()
            ->items.size(),
        200U);
}

TEST(JsonLogic, CompilingIsBoundedOverAllTheRulesThatShareItsWork)
{
    const JsonLogicEvaluator evaluator(EvaluateOperators::Default());
    // No data is applied, so the limit has to stop the compiling itself.
    EXPECT_THROW(evaluator.Compile(Helvard::Testing::NestedChoices(500, 25)), LimitError);

    // The variables run from B0 in the innermost choice to B15 in the outermost. With only B15
    // true, the merge within gives its short list of one and 500 numbers, and the outer merge adds
    // 500 more.
    const ordered_json half = Helvard::Testing::NestedChoices(500, 16);
    // The budget is passed in and used up across calls. One compilation takes more than half of
    // it, so the same rule, which compiled before, no longer fits the second time.
    CompileWork work;
    const Rule rule = evaluator.Compile(half, work);
    EXPECT_LT(work.left, MaxCompileWork / 2);
    // The outermost choice leads to the merge within it, whose own choice leads to its short list.
    EXPECT_EQ(evaluator.Apply(rule, Value::RecordOf({{u"B15"_s, true}})).IfList()->items.size(), 1U + 500 + 500);
    EXPECT_THROW(evaluator.Compile(half, work), LimitError);
}

TEST(JsonLogic, OperatorsCanBeReplacedAndRemoved)
{
    EvaluateOperators table;
    // Made before the operators are changed, yet it follows the changes below. So it works with
    // this table and not with a copy, and the table has to outlive it.
    const JsonLogicEvaluator evaluator(table);
    const auto apply = [&](const char* rule) { return evaluator.ApplyJson(ordered_json::parse(rule), {}).ToJson(); };
    const Operation constant = [](auto&&...) { return Value::ArrayOf({7.0}); };

    // Replacing "!" leaves "not" as it was, though the two mean the same by default. Replacing
    // "missing" also changes "missing_some", which gets its list of absent names from it.
    table.AddOperator(u"!"_s, constant);
    table.AddOperator(u"missing"_s, constant);
    EXPECT_EQ(apply(R"([{"!": 0}, {"not": 0}, {"missing_some": [1, ["A"]]}])"),
              ordered_json::parse("[[7], true, [7]]"));

    // Removing a replaced operator does not bring the default back: the name is then unknown and
    // fails when used.
    table.DeleteOperator(u"!"_s);
    EXPECT_THROW(apply(R"({"!": 0})"), EvaluationError);
}

} // namespace
} // namespace JsonLogic
