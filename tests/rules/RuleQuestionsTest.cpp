/*
 * Checks the questions put to the rules controller, from the data object sent in to the answer
 * taken out. The first tests flatten whole data objects into text, so the order of fields counts
 * as much as names and values. The middle tests replace single rules and look at the answer
 * together with the log: a question may fall back to a default, drop stray entries, come back
 * empty or throw Failure. The last tests use RuleVariables directly, which compares the variables
 * a rule reads with the fields of a data object. Patches do not add up, since UseRules starts
 * again from the file on disk and clears the log.
 */
#include "RulesFixture.h"

#include "rules/jsonlogic/Conversions.h"
#include "rules/questions/EvaluationParameters.h"
#include "rules/service/RuleVariables.h"

#include <nlohmann/json.hpp>

using namespace testing;

namespace Helvard::Testing {
namespace {

using namespace Data;
using namespace Data::EvaluationParameters;

using RuleQuestions = RulesFixture;

/// "NAME=value" for each variable in order, and the bare name for an empty text.
std::string Variables(const Value& parameters)
{
    QStringList variables;
    for (const auto& [name, value] : Require(parameters.IfRecord(), "record").fields) {
        // Without its quotes a list of texts reads as [B,C]. The price is that a quoted and an
        // unquoted 2 look the same in the result, so these comparisons do not check the type of a
        // value.
        const QString text = JsonLogic::TextForm(value).remove(u'"');
        // The two-argument form of arg() fills both places in one pass, so a percent sign in a
        // name is not taken for a placeholder. An empty list still has its brackets and prints as
        // SCENIC=[], not as a bare name.
        variables.append(text.isEmpty() ? name : u"%1=%2"_s.arg(name, text));
    }
    return variables.join(u' ').toStdString();
}

TEST_F(RuleQuestions, DataObjectsOfLayoutRules)
{
    // One position on wall B and one on wall D tell the objects apart: the panel rule for wall B
    // gets COP_POSITIONS=B1, while both rail rules get the two run together as B1D2.
    Choice(ComponentType::COP).positions = QStringList{u"B1"_s, u"D2"_s};
    Add(u"TQ64"_s, ComponentType::Handrail, u"D"_s);
    PanelWallB({u"F"_s, u"F"_s, u"F"_s});

    EXPECT_EQ(Variables(GetWallPanelSizeParameters(*design, *product, ComponentType::WallB)),
              "PRODUCT=lift DESIGN=base WALL=B DECO CEILING=CL2 WIDTH=139.85 HEIGHT=240 PANELINGTYPE=2 ORIENTATION=VER "
              "USER_PARTS=3 MATERIAL=LAMINATES SCENIC CARSHAPE=WIDE COP=COP1 COP_POSITIONS=B1 CORNERPIECE=0");
    EXPECT_EQ(Variables(GetHandrailLengthParameters(*design, *product, ComponentType::WallC)),
              "PRODUCT=lift WALL=C CWALL_FINISH=F WIDTH=159.954 HRPOSITIONS=[D] HR=TQ64 BACKWALLTYPE=2 SCENICTYPE "
              "COP_POSITIONS=B1D2 SCENIC=[] COP2_POS HORIZONTAL_COP DECO=none COP=COP1 REGULATIONS CARTYPE=SINGLE");
    // Wall A yields a bare WALL and a WIDTH of 0. No component of type COP2 is added in this test,
    // yet COP2 repeats the id COP1 while COP2_POS stays empty.
    EXPECT_EQ(Variables(GetBufferrailLengthParameters(*design, *product, {u"B"_s, u"C"_s}, ComponentType::WallA)),
              "PRODUCT=lift WALL BR_POS=[B,C] WIDTH=0 COP_POSITIONS=B1D2 COP2_POS DECO=none COP=COP1 COP2=COP1");
    // The shape given by the caller wins over the WIDE of the design and shows up twice, as
    // CARSHAPE and modelAndLayout_CARSHAPE. Fields the caller leaves out are still listed, bare or
    // with a default such as C_PARTS=0 or CUSTOM=False.
    EXPECT_EQ(Variables(GetVariousFilteringParameters(VariousFilteringRuleType::shapeRule, *design, *product,
                                                      {.carShape = u"DEEP"_s})),
              "PRODUCT=lift filteringRULE=shapeRule modelAndLayout_CARSHAPE=DEEP modelAndLayout_PRODUCT=lift "
              "modelAndLayout_CARTYPE=SINGLE FINISH CARSHAPE=DEEP PREDESIGN=base CUSTOM=False CEILING=CL2 SIG_FAMILY "
              "SCREEN MARKET COP LIST MATERIAL TARGET WALL OLDFINISH POSITION CARTYPE COPNUM DESIGN=base ITEM "
              "C_PARTS=0 SIDE_PARTS=0 WIDTH=0 DEPTH=0 CFINISH BFINISH DFINISH MIRROR MIRROR_POS HANDRAIL HANDRAIL_POS "
              "COP_POS DOP REGULATIONS");
}

TEST_F(RuleQuestions, DataObjectsOfComponentAndFinishRules)
{
    // These additions feed the expectations below: DECO turns from none into DECO2, COP2_POS
    // becomes D1, and the mirror, added without a position, is expected with MIRROR_POS=C.
    Add(u"DECO2"_s, ComponentType::DecoPackage);
    Add(u"COP2"_s, ComponentType::COP2, u"D1"_s);
    Add(u"MR1"_s, ComponentType::Mirror);

    // The COP asked about replaces the design's own COP1. The position C1 does not appear as a
    // variable of its own, unlike the A1 of the finish question further down, which arrives as
    // COP_POS.
    EXPECT_EQ(
        Variables(GetCopEvaluationParameters(*design, *product, u"COP2"_s, u"C1"_s)),
        "PRODUCT=lift COP=COP2 CEILING=CL2 CAR_SHAPE=WIDE PARTS=0 REGULATIONS SIG_FAMILY=WQL SIDEWALL_MATERIAL=STEEL");
    EXPECT_EQ(Variables(GetCopPositionParameters(*design)),
              "PRODUCT=lift SCENIC=[] REGULATIONS COP=COP1 CAR_TYPE=SINGLE CAR_SHAPE=WIDE DECO=DECO2 DOOR=1C "
              "SIDEWALL_PARTS=0");
    EXPECT_EQ(
        Variables(GetHandrailValidityParameters(*design, *product, {.id = u"TQ64"_s})),
        "TEST_TYPE=disableComponents HANDRAIL=TQ64 PRODUCT=lift DECO=DECO2 WINDOW CWALL_MAT=STEEL POSITIONS=[D] "
        "COP1_POS=B1 COP2_POS=D1 REGULATIONS HAS_HORCOP=False SHAPE=WIDE HORCOP PREDESIGN=base FINISH=[] VALID SCENIC");
    EXPECT_EQ(Variables(GetAccessoryEditParameters(*design, *product)),
              "PRODUCT=lift FLOOR_MATERIAL=STONE DECO=DECO2 REGULATIONS C_FINISH=F CAR_TYPE=SINGLE HORCOP COP1_POS=B1 "
              "PANELORIENTATION=VER BUFFER_POS HANDRAIL_POS BACKWALLTYPE=2 WALL_MATERIALS COP2_POS=D1 SCENIC COP2=COP2 "
              "MIRROR_POS=C COP1=COP1 COP1_DISPLAY SCENICTYPE MIRROR=MR1");
    EXPECT_EQ(
        Variables(GetSkirtingFinishEvaluationParameters(*design, *product, u"X"_s)),
        "TESTING=skirtingFinish PRODUCT=lift FINISH=X DESIGN=base B_FINISH=OAK CEILING_FINISH=WHITE A_FINISH=GOLD");
    EXPECT_EQ(Variables(GetCOPFinishEvaluationParameters(*design, *product, u"X"_s, u"COP2"_s, u"A1"_s)),
              "TESTING=copFinish PRODUCT=lift FINISH=X B_FINISH=OAK A_FINISH=GOLD DESIGN=base COP=COP2 COP_POS=A1");
    // The finish asked about fills both FINISH and WALL_FINISH, so the finish that wall D has in
    // the design does not appear.
    EXPECT_EQ(Variables(GetWallFinishEvaluationParameters(*design, *product, u"X"_s, ComponentType::WallD)),
              "DECO=DECO2 PRODUCT=lift FINISH=X DESIGN=base WALL_FINISH=X CARSHAPE=WIDE PREDESIGN=base "
              "WALL=MAT_CAR_WALL_FINISH_D");
}

TEST_F(RuleQuestions, TheHandrailRuleReadsFinishRecords)
{
    // Inside "some" each list element becomes the data, so "id" is read from the finish and not
    // from the data object. That works only if FINISH holds records rather than plain ids. The
    // list GOLD, F matches at its second element; GOLD alone does not, which rules out a constant
    // true.
    UseRules(R"({"handrailPositions": {"some": [{"var": "FINISH"}, {"==": [{"var": "id"}, "F"]}]}})");
    EXPECT_TRUE(rules.EvaluateHandrailValidity(*design, *product, {.finishes = {{.id = u"GOLD"_s}, {.id = u"F"_s}}}));
    EXPECT_FALSE(rules.EvaluateHandrailValidity(*design, *product, {.finishes = {{.id = u"GOLD"_s}}}));
}

TEST_F(RuleQuestions, AYesNoRuleThatCannotBeAnsweredAllows)
{
    // Four ways to have no answer: no rule at all, a number where true or false is needed (0 does
    // not count as false), a variable without a value, and an unknown operator. Messages that end
    // in an open bracket or a colon are only beginnings, as the result or the parameters follow.
    for (const auto& [patch, error] : std::initializer_list<std::pair<const char*, QString>>{
             {R"({"ceilings": null})", u"Couldn't find a rule under the header ceilings"_s},
             {R"({"ceilings": 0})", u"Evaluation resulted in wrong type for ceilings(Result: "_s},
             {R"({"ceilings": {"var": "X"}})", u"Evaluation resulted in null object for ceilings using default True"_s},
             {R"({"ceilings": {"foo": 1}})", u"Couldn't evaluate rule ceilings using default True (Params: "_s},
         }) {
        UseRules(patch);
        EXPECT_TRUE(rules.EvaluateCeilingValidity(u"CL1"_s, *design, *product)) << patch;
        EXPECT_TRUE(platform.log.Has(LogLevel::Error, error)) << patch;
    }
    // Without this rule the two door frame questions part ways: the lock answers true, the
    // validity false.
    UseRules(R"({"variousFilteringRules": null})");
    EXPECT_TRUE(rules.EvaluateDoorFrameLock(store));
    EXPECT_FALSE(rules.EvaluateDoorFrameValidity(store, u"F"_s));
}

TEST_F(RuleQuestions, ARuleThatWouldNotEndHasNoAnswer)
{
    // Lists mapped within lists mapped within lists: some kilobytes of rule that would build millions of values.
    std::string items = "[0";
    // The list runs from 0 to 199, so the innermost expression would be reached 200 * 200 * 200 =
    // 8,000,000 times, from three copies of a text of 691 characters.
    for (int index = 1; index < 200; ++index)
        items += "," + std::to_string(index);
    items += "]";
    const std::string endless =
        R"({"map": [)" + items + R"(, {"map": [)" + items + R"(, {"map": [)" + items + R"(, {"var": ""}]}]}]})";
    // The same rule stands under four headers because each question has its own way to say "no
    // answer": true, an empty list, two empty lists and null. The temporary string lives until the
    // end of this statement, and UseRules keeps nothing of the pointer.
    UseRules(("{\"ceilings\": " + endless + ", \"handrails\": " + endless + ", \"accessoriesEdit\": " + endless +
              ", \"laminateLists\": " + endless + "}")
                 .c_str());

    EXPECT_TRUE(rules.EvaluateCeilingValidity(u"CL1"_s, *design, *product));
    EXPECT_THAT(rules.GetHandrailLengths(*design, *product, ComponentType::WallB), IsEmpty());
    EXPECT_THAT(rules.EvaluateAccessories(*design, *product), FieldsAre(IsEmpty(), IsEmpty()));
    EXPECT_TRUE(rules.GetLaminateListForFinish(*product, u"F"_s).isNull());
    for (const char* rule : {"ceilings", "handrails", "accessoriesEdit", "laminateLists"}) {
        EXPECT_TRUE(platform.log.Has(
            LogLevel::Error, u"Couldn't evaluate rule %1: The rule takes more than"_s.arg(QLatin1StringView(rule))))
            << rule;
    }
}

TEST_F(RuleQuestions, ListAnswersSkipWhatDoesNotBelong)
{
    // Expressions inside a list are evaluated before entries are sorted out, so PANELINGTYPE
    // arrives as 2. What counts as stray depends on the question: COP positions turn the number 2
    // into text and drop null, while accessories drop the number 3.
    UseRules(R"({"wallPanels": [30, "x", 60.5, {"var": "PANELINGTYPE"}], "signalizationPositions": ["B1", null, 2],
                 "handrails": [[10, "x", 50, 70, 120, 130]], "accessoriesEdit": [["A", 3], []], "laminateLists": 2})");
    EXPECT_THAT(rules.GetWallPanelPositions(*design, ComponentType::WallA), ElementsAre(30, 60.5, 2));
    EXPECT_THAT(rules.GetInvalidCOPPositions(*design, *product), ElementsAre(u"B1"_s, u"2"_s));
    EXPECT_THAT(rules.EvaluateAccessories(*design, *product), FieldsAre(ElementsAre(u"A"_s), IsEmpty()));
    EXPECT_TRUE(rules.GetLaminateListForFinish(*product, u"F"_s).isNull());

    // Skipping "x" leaves 10, 50, 70, 120 and 130, hence five scene values. The fields do not
    // follow the order of the list: 70 comes before 50. The run is a copy, as the list it is taken
    // from ends with this statement.
    const RailData run = rules.GetHandrailLengths(*design, *product, ComponentType::WallB).at(0);
    EXPECT_THAT(run, FieldsAre(10, 70, 50, 120, 87, 0, SizeIs(5)));
    // Scene values are hundredths of the numbers in the rule: the last one, 130, becomes 1.3. Five
    // values have the indexes 0 to 4, so index 5 throws.
    EXPECT_FLOAT_EQ(run.SceneLastEntry(), 1.3F);
    EXPECT_THROW(run.GetSceneValue(5), Failure);
}

TEST_F(RuleQuestions, AnAnswerThatIsNoListIsEmpty)
{
    UseRules(R"({"wallPanels": 5, "handrails": "x", "signalizationCopDisplays": true, "buttonOptions": 1})");
    EXPECT_THAT(rules.GetWallPanelPositions(*design, ComponentType::WallB), IsEmpty());
    EXPECT_THAT(rules.GetHandrailLengths(*design, *product, ComponentType::WallB), IsEmpty());
    EXPECT_THAT(rules.GetSignalizationDisplayOptions(*product, u"COP1"_s), IsEmpty());
    EXPECT_THAT(rules.GetButtonOptions(*product, *design), IsEmpty());
    // The list must match exactly, so the display and button questions have to stay silent about
    // their wrong answers.
    EXPECT_THAT(platform.log.Problems(), ElementsAre(u"Got null evaluation for wall panel rule"_s,
                                                     u"Got null evaluation for handrail length rule"_s));
}

TEST_F(RuleQuestions, BrokenListRulesAndIncompleteDesignsFail)
{
    // Skipping stray entries can leave too little: the handrail keeps one number, the buffer rail
    // has two, and the accessories have one list instead of two. A removed wall panel rule throws,
    // whereas the answer 5 in the test above only gives an empty list.
    UseRules(R"({"handrails": [[10, "x"]], "bufferRails": [[5, 95]], "accessoriesEdit": [[]], "wallPanels": null,
                 "signalizationCopDisplays": [["LCD", "WHITE"]], "signalizationPositions": {"foo": 1}})");
    EXPECT_THROW(rules.GetHandrailLengths(*design, *product, ComponentType::WallB), Failure);
    EXPECT_THROW(rules.GetBufferRailLengths(*design, *product, ComponentType::WallB, {}), Failure);
    EXPECT_THROW(rules.EvaluateAccessories(*design, *product), Failure);
    EXPECT_THROW(rules.GetWallPanelPositions(*design, ComponentType::WallB), Failure);
    EXPECT_THROW(rules.GetSignalizationDisplayOptions(*product, u"COP1"_s), Failure);
    EXPECT_THROW(rules.GetInvalidCOPPositions(*design, *product), Failure);

    // With the full rules back, the failures below come from the design alone. Its changes add up:
    // a finish GONE on wall C, then no ceiling, then no current design in the store.
    UseRules();
    Choice(ComponentType::WallC).finish = u"GONE"_s;
    EXPECT_THROW(rules.GetWallPanelPositions(*design, ComponentType::WallC), Failure);
    design->RemoveComponentsOfType(ComponentType::Ceiling);
    // The fallback to true covers a rule without an answer, not a design too incomplete to be
    // asked about.
    EXPECT_THROW(rules.EvaluateDoorFrameLock(store), Failure);
    store.SetCurrentDesign(nullptr);
    EXPECT_THROW(rules.EvaluateShapeValidity(u"WIDE"_s, store), Failure);
}

TEST_F(RuleQuestions, VariablesThatTheAppLacksAreReportedButDoNotFailTheQuestion)
{
    // Y sits in a branch that is never taken and is still reported, so variables are collected
    // from the text of the rule and not while it runs. SCREEN is supplied and therefore not named.
    // The door rule carries false as its own default for WIDTH.
    UseRules(
        R"({"screenFinishes": {"==": [{"var": "WIDTH"}, {"cat": [{"var": "SCREEN"}, {"if": [false, {"var": "Y"}, ""]}]}]},
                 "doorFinishes": {"var": ["WIDTH", false]}})");
    EXPECT_FALSE(rules.EvaluateDoorFinishValidity(*design, *product, u"F"_s));
    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"Data validation query failed for: "_s));
    EXPECT_FALSE(rules.EvaluateScreenFinishValidity(*product, u"RV15F"_s, u"F"_s));
    EXPECT_THAT(platform.log.Messages(LogLevel::Warning),
                ElementsAre(u"Not all variables are implemented for screenFinishes rule. Missing: WIDTH, Y"_s));
}

TEST_F(RuleQuestions, EachDataObjectLacksTheVariablesThatItsFieldsAndValuesLeaveOut)
{
    const RuleVariables variables(nlohmann::ordered_json::parse(
        R"({"and": [{"var": "A.B"}, {"var": "C"}, {"var": "A"}, {"var": "D.0"}, {"var": "E"}]})"));
    using JsonLogic::Value;
    // C is null here and yet not expected among the missing: a field counts by being there, not by
    // its value.
    const auto first = [](const Value& a) { return Value::RecordOf({{u"A"_s, a}, {u"C"_s, Value()}}); };
    // D.0 means the first entry of the list D, so an empty list lacks D.0 although the field D
    // exists.
    const auto second = [](const QStringList& d) {
        return Value::RecordOf({{u"D"_s, Value::TextListOf(d)}, {u"E"_s, 1}});
    };
    const QStringList all{u"A.B"_s, u"C"_s, u"A"_s, u"D.0"_s, u"E"_s};
    const std::vector<std::pair<Value, QStringList>> cases{
        {first(Value::RecordOf({{u"B"_s, 1}})), {u"D.0"_s, u"E"_s}},
        // The same fields, of other values, and the same fields named by texts that the data brought.
        {first(1), {u"A.B"_s, u"D.0"_s, u"E"_s}},
        {Value::FromJson(nlohmann::ordered_json::parse(R"({"A": {"B": null}, "C": 0})")), {u"D.0"_s, u"E"_s}},
        {second({u"x"_s}), {u"A.B"_s, u"C"_s, u"A"_s}},
        {second({}), {u"A.B"_s, u"C"_s, u"A"_s, u"D.0"_s}},
        {first(Value::RecordOf({})), {u"A.B"_s, u"D.0"_s, u"E"_s}},
        {Value::RecordOf({}), all},
        {Value(), all},
        {Value::TextListOf({u"x"_s}), all},
    };
    // One RuleVariables serves all cases in turn, so an answer remembered by field names alone
    // would show: the first two cases both have A and C, but only the second lacks A.B.
    for (const auto& [data, missing] : cases)
        EXPECT_EQ(variables.HasMissingVariables(data, RuleType::ceilings), missing)
            << JsonLogic::TextForm(data).toStdString();
}

TEST_F(RuleQuestions, TheWarningOfMissingVariablesNamesTheFirstAndCountsTheOthers)
{
    // A rule that names more variables than any data object holds.
    constexpr int Count = 70'000;
    nlohmann::ordered_json reads = nlohmann::ordered_json::array();
    for (int index = 0; index < Count; ++index)
        reads.push_back({{"var", "V" + std::to_string(index)}});
    const RuleVariables variables(nlohmann::ordered_json{{"or", reads}});
    QStringList named;
    for (int index = 0; index < RuleVariables::MostNamed; ++index)
        named.append(u"V%1"_s.arg(index));
    const QString warning =
        u"Not all variables are implemented for wallFinishes rule. Missing: %1 and %2 more"_s.arg(named.join(u", "))
            .arg(Count - RuleVariables::MostNamed);

    // V1 is one of the variables, FINISH is not, so the missing number 69,999 twice and then
    // 70,000. Asking twice with V1 shows that a repeated question warns again. The returned list
    // is complete; only the message is shortened.
    for (const QString& field : {u"V1"_s, u"V1"_s, u"FINISH"_s}) {
        platform.log.Clear();
        const QStringList missing =
            variables.HasMissingVariables(JsonLogic::Value::RecordOf({{field, 1}}), RuleType::wallFinishes);
        EXPECT_EQ(missing.size(), field == u"V1"_s ? Count - 1 : Count);
        EXPECT_THAT(platform.log.Messages(LogLevel::Warning), SizeIs(1));
    }
    // The log was cleared in each round, so this is the warning for FINISH, where the named
    // variables start at V0 without a gap.
    EXPECT_THAT(platform.log.Messages(LogLevel::Warning), ElementsAre(warning));
}

} // namespace
} // namespace Helvard::Testing
