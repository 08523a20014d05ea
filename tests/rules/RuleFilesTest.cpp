/*
 * Tests how rule files are fetched, stored and chosen, and what the rules then answer. A load asks
 * the test backend for one file per release and turns to the copy saved on disk when the download
 * fails or is refused; RulesController then picks one of the loaded sets for a product. Serve and
 * Inject decide what the backend sends, and Load steps the fixture's clock until the routine has
 * ended. Most tests write the saved copy before loading, because it is what remains when a
 * download is turned down.
 */
#include "HostileRules.h"
#include "RulesFixture.h"

#include "app/persistence/SaveController.h"
#include "platform/io/Files.h"
#include "rules/Rules.h"
#include "rules/service/RuleFileLoader.h"
#include "support/TestBackend.h"

#include <QDirIterator>
#include <nlohmann/json.hpp>

#include <functional>

using namespace testing;

namespace Helvard::Testing {
namespace {

using namespace Data;
using Controllers::RulesController;

// Holds the backend in a base class of its own because bases are constructed in the order they are
// listed and before any member. As a member of RuleFiles, the backend would not exist yet when its
// settings are passed to the RulesFixture constructor.
struct WithBackend {
    TestBackend backend;
};

// WithBackend has to stay first in this list: the backend is then built before RulesFixture needs
// its settings and destroyed after it.
class RuleFiles : protected WithBackend, public RulesFixture {
protected:
    RuleFiles() : RulesFixture(backend.SettingsJson()) {}

    static QString SavedCopy() { return Controllers::SaveController::RulesFolderPath() + u"rules_R1.json"_s; }

    /// A rules file that answers as `RulesFile` does, and is told apart from it.
    static QByteArray OtherRulesFile()
    {
        // Trimming makes the closing brace the last character, so that chop removes the brace and
        // not a trailing line break. The extra key then goes in before a new brace.
        QByteArray file = RulesFile().trimmed();
        file.chop(1);
        return file + R"(, "other": true})";
    }

    void Serve(const QString& release, const QByteArray& file)
    {
        backend.Put(u"rules/rules_%1.json"_s.arg(release), file);
    }

    /// Runs a load to its end, frame by frame.
    void Load(RulesController& controller)
    {
        const RoutineHandle loading = StartRoutine(&controller, controller.LoadRulesFiles());
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after a stuck load still run and may fail as well.
        ASSERT_TRUE(platform.time.StepUntil([&] { return !loading.IsRunning(); }, 60));
    }
    void Load() { Load(rules); }

    // Asks each question twice, with one id the rules accept and one they refuse, so a rule that
    // gives the same answer to everything is caught. The name of the question is streamed into the
    // failure, since all checks share the same two lines.
    void ExpectYesNoAnswers()
    {
        const auto expectOnlyFirst = [](const char* question, const QString& yes, const QString& no, const auto& ask) {
            EXPECT_TRUE(ask(yes)) << question;
            EXPECT_FALSE(ask(no)) << question;
        };
        using Id = const QString&;
        // The id that varies here is the position: COP2 is accepted at A1 and refused at B1. The
        // wall question below likewise keeps the finish and varies the wall.
        expectOnlyFirst("COP", u"A1"_s, u"B1"_s,
                        [&](Id at) { return Rules::IsCopValidForDesign(store, u"COP2"_s, at); });
        expectOnlyFirst("shape", u"WIDE"_s, u"DEEP"_s, [&](Id id) { return Rules::IsShapeValidForDesign(store, id); });
        expectOnlyFirst("ceiling finish", u"F"_s, u"GOLD"_s,
                        [&](Id id) { return Rules::IsCeilingFinishValidForDesign(store, id); });
        expectOnlyFirst("light", u"WARM"_s, u"COOL"_s, [&](Id id) { return Rules::IsLightValidForDesign(store, id); });
        expectOnlyFirst("skirting", u"F"_s, u"OAK"_s,
                        [&](Id id) { return Rules::IsSkirtingFinishValidForDesign(store, id); });
        expectOnlyFirst("COP finish", u"F"_s, u"ASH"_s,
                        [&](Id id) { return Rules::IsCopFinishValidForDesign(store, id, {}, u"B1"_s); });
        expectOnlyFirst("handrail finish", u"F"_s, u"ART"_s,
                        [&](Id id) { return Rules::IsHandrailFinishValidForDesign(store, u"TQ64"_s, id); });
        expectOnlyFirst("car type", u"SINGLE"_s, u"TTC"_s,
                        [&](Id id) { return rules.EvaluateCarShapeAndTypeCombinationValidity(store, u"DEEP"_s, id); });
        expectOnlyFirst("floor", u"SLATE"_s, u"OAK"_s,
                        [&](Id id) { return rules.EvaluateFloorFinishValidity(store, id); });
        expectOnlyFirst("frame", u"F"_s, u"GOLD"_s, [&](Id id) { return rules.EvaluateDoorFrameValidity(store, id); });
        expectOnlyFirst("handrail", u"TQ64"_s, u"TQ50"_s,
                        [&](Id id) { return rules.EvaluateHandrailValidity(*design, *product, {.id = id}); });
        expectOnlyFirst("screen", u"F"_s, u"OAK"_s,
                        [&](Id id) { return rules.EvaluateScreenFinishValidity(*product, u"RV15F"_s, id); });
        expectOnlyFirst("wall", ComponentType::WallC, ComponentType::WallB,
                        [&](Id wall) { return rules.EvaluateWallFinishValidity(u"OAK"_s, wall, store); });
        expectOnlyFirst("door finish", u"F"_s, u"OAK"_s,
                        [&](Id id) { return rules.EvaluateDoorFinishValidity(*design, *product, id); });
        expectOnlyFirst("ceiling", u"CL2"_s, u"CL1"_s,
                        [&](Id id) { return rules.EvaluateCeilingValidity(id, *design, *product); });
        // The door question needs another shape, and the design keeps it afterwards. This
        // therefore comes after the questions that rely on the shape set by the fixture.
        design->carShape = u"SQUARE"_s;
        expectOnlyFirst("door", u"2L"_s, u"1C"_s, [&](Id id) { return rules.EvaluateDoorValidity(store, id); });
        // Without rules the lock is answered with true, so false shows that the rule itself was
        // evaluated.
        EXPECT_FALSE(rules.EvaluateDoorFrameLock(store));
    }

    void ExpectListAnswers()
    {
        EXPECT_EQ(rules.GetLaminateListForFinish(*product, u"OAK"_s), u"LL3"_s);
        // The second position is a computed fraction, hence the tolerant comparison; 119.954 is
        // 159.954 less 40.
        EXPECT_THAT(rules.GetWallPanelPositions(*design, ComponentType::WallC), ElementsAre(30, FloatEq(119.954F)));
        EXPECT_THAT(rules.GetInvalidCOPPositions(*design, *product), ElementsAre(u"A1"_s, u"A2"_s));
        EXPECT_EQ(rules.GetHandrailLengths(*design, *product, ComponentType::WallC).at(0).ToString(),
                  u"10<->150 | 87 | 0"_s);
        EXPECT_EQ(rules.GetBufferRailLengths(*design, *product, ComponentType::WallD, {u"D"_s}).at(0).ToString(),
                  u"5<->95 | 30 | 0"_s);
        EXPECT_THAT(rules.EvaluateAccessories(*design, *product),
                    FieldsAre(QStringList{ComponentType::Skirting}, QStringList{ComponentType::Mirror}));
        EXPECT_THAT(rules.GetSignalizationDisplayOptions(*product, u"COP1"_s),
                    ElementsAre(FieldsAre(u"LCD"_s, SizeIs(2)), FieldsAre(u"DOT"_s, SizeIs(0))));
        EXPECT_EQ(rules.GetButtonOptions(*product, *design).size(), 4U);
    }

    void ExpectEveryQuestionAnswered()
    {
        // Drops what the load logged, such as the error of a failed download, so that the empty
        // lists below speak for the questions alone.
        platform.log.Clear();
        // The list answers come first because the yes and no questions end by changing the shape
        // of the design.
        ExpectListAnswers();
        ExpectYesNoAnswers();
        EXPECT_THAT(platform.log.Problems(), IsEmpty());
        EXPECT_THAT(platform.log.Messages(LogLevel::Warning), IsEmpty());
    }
};

TEST_F(RuleFiles, ADownloadedFileAnswersEveryQuestionAndIsSaved)
{
    Serve(u"R1"_s, RulesFile());
    // The saved copy starts out as something else, so finding the served text there afterwards
    // proves that the download replaced it.
    ASSERT_TRUE(Files::Write(SavedCopy(), "{}"));
    Load();

    EXPECT_THAT(platform.log.Problems(), IsEmpty());
    EXPECT_EQ(Files::Read(SavedCopy()), RulesFile());
    ExpectEveryQuestionAnswered();
}

TEST_F(RuleFiles, TheSavedCopyAnswersEveryQuestionOffline)
{
    ASSERT_TRUE(Files::Write(SavedCopy(), RulesFile()));
    // The copy is on disk before the server stops, so the one expected problem is the failed
    // download and the answers can only come from the copy.
    backend.Stop();
    Load();

    EXPECT_THAT(platform.log.Problems(),
                ElementsAre(Property(&QString::toStdString, StartsWith("Failed to load rules for [R1, "))));
    ExpectEveryQuestionAnswered();
}

TEST_F(RuleFiles, ABadDownloadIsNotLoadedAndSparesTheSavedCopy)
{
    ASSERT_TRUE(Files::Write(SavedCopy(), RulesFile()));
    // The brackets are balanced and the text is well-formed JSON; what it tests is nesting 100,000
    // levels deep, not a syntax error.
    const QByteArray endless = R"({"ceilings":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + R"(,"x":1})";
    const auto expectFallback = [&](const QByteArray& what) {
        // A new controller for each case holds no earlier set, so the rules it ends up with must
        // have come from the saved copy during this load.
        RulesController fresh;
        platform.log.Clear();
        Load(fresh);
        EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"Failed to load rules for "_s)) << what.left(20).constData();
        EXPECT_EQ(Require(fresh.GetRuleSet(*product), "rule set").RawJson(), RulesFile());
        // A refused download must not overwrite the copy, otherwise the next case would have
        // nothing sound to fall back on.
        EXPECT_EQ(Files::Read(SavedCopy()), RulesFile());
    };

    // Answered with 200, as a server under maintenance or a proxy may answer: JSON, but no rules file.
    auto withoutButtons = nlohmann::ordered_json::parse(RulesFile().toStdString());
    // Only one rule is taken out and the rest stays valid, which shows that a file with a single
    // missing rule is refused as a whole.
    withoutButtons.erase("buttonOptions");
    const QByteArrayList notRules{"{}", R"({"error": "maintenance"})", R"([{"ceilings": true}])",
                                  QByteArray::fromStdString(withoutButtons.dump())};
    // Some kilobytes whose compiling would take more memory and time than a rules file may.
    auto nested = nlohmann::ordered_json::parse(RulesFile().toStdString());
    nested["wallPanels"] = NestedChoices(500, 25);
    const QByteArray tooMuchWork = QByteArray::fromStdString(nested.dump());

    // This case has to come before the loop, while nothing has been served for R1 yet.
    expectFallback("no such file");
    for (const QByteArray& text :
         QByteArrayList{"", "<html>Sign in</html>", "[]", "{} {}", R"({"ceilings": tr)", endless, tooMuchWork} +
             notRules) {
        Serve(u"R1"_s, text);
        expectFallback(text);
    }
    // The body is a JSON object sent with status 503, the counterpart to the cases above that
    // arrive with 200.
    backend.Inject(u"rules_R1"_s, {.spoil = [](Server::Answer& answer) { answer = {503, R"({"error": "busy"})"}; }});
    expectFallback("an error page that is a JSON object");
    backend.ClearFaults();
    // The sound file is put back so that the blanks added by the fault are the only thing wrong
    // with the answer.
    Serve(u"R1"_s, RulesFile());
    backend.Inject(u"rules_R1"_s, Fault::Oversize(200'000'000));
    expectFallback("a sound file followed by 200 MB of blanks");
}

TEST_F(RuleFiles, AFileFarLargerThanARulesFileIsNotRead)
{
    ASSERT_TRUE(Files::Write(SavedCopy(), RulesFile()));
    // The usual rules, padded with a list of numbers to some bytes either side of the bound.
    const auto padded = [](qsizetype size) {
        QByteArray file = RulesFile().trimmed();
        file.chop(1);
        file += R"(, "padding": [0)";
        // Each round adds two bytes and the closing brackets two more, so the result has the
        // requested size or one byte more. The margin of 10 used below keeps both files on their
        // own side of the bound whichever it is.
        while (file.size() < size - 2)
            file += ",0";
        return file + "]}";
    };

    Serve(u"R1"_s, padded(RuleSet::MaximumFileBytes + 10));
    Load();
    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"rules_R1.json is larger than 1048576 bytes"_s));
    EXPECT_EQ(Require(rules.GetRuleSet(*product), "rule set").RawJson(), RulesFile());

    // The first controller already holds a set for R1, and a repeated load does not replace a held
    // set, so the large file is loaded into a new one.
    RulesController fresh;
    const QByteArray large = padded(RuleSet::MaximumFileBytes - 10);
    Serve(u"R1"_s, large);
    Load(fresh);
    // The whole text is kept as raw JSON, padding included, which also shows that an unknown key
    // does not get a file refused.
    EXPECT_EQ(Require(fresh.GetRuleSet(*product), "rule set").RawJson(), large);
}

TEST_F(RuleFiles, AServerThatTricklesOrNeverAnswersIsGivenUpOnWhileTheFramesGoOn)
{
    ASSERT_TRUE(Files::Write(SavedCopy(), RulesFile()));
    // This text lacks nearly all the rules, so the set expected below can only be the saved copy,
    // however much of the answer arrives.
    Serve(u"R1"_s, R"({"ceilings": true})");
    for (const Fault& fault : {Fault::Trickle(), Fault::Delay(std::chrono::hours(1))}) {
        backend.Inject(u"rules_R1"_s, fault);
        std::vector<RuleSet> ruleSets;
        // With an infinite fourth argument the saved copy does not step in early, as it does in
        // the next test, so the routine is still running after the first steps and ends only by
        // giving up on the server.
        const RoutineHandle fetching = StartRoutine(
            &rules, FetchRuleSets({u"R1"_s}, ruleSets, &rules, std::numeric_limits<double>::infinity(), 0.5));
        platform.time.Step(3);
        EXPECT_TRUE(fetching.IsRunning());
        ASSERT_TRUE(platform.time.StepUntil([&] { return !fetching.IsRunning(); }, 10));
        EXPECT_THAT(ruleSets, ElementsAre(Property(&RuleSet::RawJson, RulesFile())));
        backend.ClearFaults();
    }
}

TEST_F(RuleFiles, ASavedCopyStandsInForALateDownloadWhichIsSavedWhenItComes)
{
    ASSERT_TRUE(Files::Write(SavedCopy(), RulesFile()));
    // The served file differs from the saved one, so the text alone tells which of them was handed
    // out and which is on disk.
    Serve(u"R1"_s, OtherRulesFile());
    backend.Inject(u"rules_R1"_s, Fault::Trickle());
    std::vector<RuleSet> ruleSets;
    const RoutineHandle fetching = StartRoutine(&rules, FetchRuleSets({u"R1"_s}, ruleSets, &rules, 1));
    ASSERT_TRUE(platform.time.StepUntil([&] { return !fetching.IsRunning(); }, 3));
    EXPECT_THAT(ruleSets, ElementsAre(Property(&RuleSet::RawJson, RulesFile())));

    // The routine has already ended with the saved copy. Lifting the fault lets the download
    // finish, and the file changes on disk although nobody is waiting for it.
    backend.ClearFaults();
    EXPECT_TRUE(platform.time.StepUntil([] { return Files::Read(SavedCopy()) == OtherRulesFile(); }, 10));
}

TEST_F(RuleFiles, AFewFilesAreDownloadedAtOnce)
{
    QStringList releases;
    for (int number = 0; number < 7; ++number) {
        releases.append(u"R%1"_s.arg(number));
        Serve(releases.last(), RulesFile());
    }
    // While the answers trickle no download completes, so the number of requests begun equals the
    // number under way.
    backend.Inject(u"rules_"_s, Fault::Trickle());
    std::vector<RuleSet> ruleSets;
    const RoutineHandle fetching = StartRoutine(&rules, FetchRuleSets(releases, ruleSets, &rules));
    const auto underWay = [&] { return backend.Exchanges(u"rules_"_s).size(); };
    ASSERT_TRUE(platform.time.StepUntil([&] { return underWay() >= 3; }, 10));
    // Gives a fourth download time to start. Waiting for three alone would also pass if all seven
    // were requested in quick succession.
    platform.time.Advance(1);
    EXPECT_EQ(underWay(), 3U);

    backend.ClearFaults();
    ASSERT_TRUE(platform.time.StepUntil([&] { return !fetching.IsRunning(); }, 20));
    // No copies were saved for these releases, so seven sets mean that the four files held back at
    // first were downloaded too.
    EXPECT_EQ(ruleSets.size(), releases.size());
}

TEST_F(RuleFiles, WithoutAnyRulesEverythingIsAllowed)
{
    // Neither source is usable: the saved text is not JSON and the server is stopped, which leaves
    // the controller with no sets at all.
    ASSERT_TRUE(Files::Write(SavedCopy(), "damaged"));
    backend.Stop();
    Load();

    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"Could not find local instance for [R1, "_s));
    EXPECT_TRUE(platform.log.Has(LogLevel::Log, u"Loaded 0 rulesets"_s));
    // The errors of the load are dropped here, because the problems are counted exactly at the end
    // of the test.
    platform.log.Clear();

    // The design is completed as it is opened, then edited, and the editors ask again.
    for (const QString& ceiling : {u"CL1"_s, u"CL2"_s}) {
        Choice(ComponentType::Ceiling).component = ceiling;
        Rules::AddCorrectDoorsToDesign(*design, *product);
        Rules::AddCorrectDisplayTypeToDesign(*design, *product);
        Rules::AddCorrectLaminateListToDesign(*design, *product);
        Rules::AddCorrectButtonsToDesign(*design, *product);

        using Id = const QString&;
        const std::pair<const char*, std::function<bool(Id)>> allowed[] = {
            {"COP", [&](Id id) { return Rules::IsCopValidForDesign(store, id, u"B1"_s); }},
            {"shape", [&](Id id) { return Rules::IsShapeValidForDesign(store, id); }},
            {"ceiling finish", [&](Id id) { return Rules::IsCeilingFinishValidForDesign(store, id); }},
            {"light", [&](Id id) { return Rules::IsLightValidForDesign(store, id); }},
            {"skirting", [&](Id id) { return Rules::IsSkirtingFinishValidForDesign(store, id); }},
            {"COP finish", [&](Id id) { return Rules::IsCopFinishValidForDesign(store, id, {}, u"B1"_s); }},
            {"handrail finish", [&](Id id) { return Rules::IsHandrailFinishValidForDesign(store, u"TQ64"_s, id); }},
            {"car type", [&](Id id) { return rules.EvaluateCarShapeAndTypeCombinationValidity(store, u"DEEP"_s, id); }},
            {"floor", [&](Id id) { return rules.EvaluateFloorFinishValidity(store, id); }},
            {"door", [&](Id id) { return rules.EvaluateDoorValidity(store, id); }},
            {"frame lock", [&](Id) { return rules.EvaluateDoorFrameLock(store); }},
            {"handrail", [&](Id id) { return rules.EvaluateHandrailValidity(*design, *product, {.id = id}); }},
            {"screen", [&](Id id) { return rules.EvaluateScreenFinishValidity(*product, u"RV15F"_s, id); }},
            {"wall", [&](Id id) { return rules.EvaluateWallFinishValidity(id, ComponentType::WallC, store); }},
            {"door finish", [&](Id id) { return rules.EvaluateDoorFinishValidity(*design, *product, id); }},
            {"ceiling", [&](Id id) { return rules.EvaluateCeilingValidity(id, *design, *product); }},
        };
        for (const auto& [question, ask] : allowed)
            EXPECT_TRUE(ask(u"OAK"_s)) << question;
        // The rule names the exceptions, and one that cannot be answered names every finish.
        EXPECT_FALSE(rules.EvaluateDoorFrameValidity(store, u"OAK"_s));

        // The missing list is a null string, which a comparison with an empty string would not
        // tell apart.
        EXPECT_TRUE(rules.GetLaminateListForFinish(*product, u"OAK"_s).isNull());
        EXPECT_THAT(rules.GetWallPanelPositions(*design, ComponentType::WallC), IsEmpty());
        EXPECT_THAT(rules.GetInvalidCOPPositions(*design, *product), IsEmpty());
        EXPECT_THAT(rules.GetHandrailLengths(*design, *product, ComponentType::WallC), IsEmpty());
        EXPECT_THAT(rules.GetBufferRailLengths(*design, *product, ComponentType::WallD, {u"D"_s}), IsEmpty());
        EXPECT_THAT(rules.EvaluateAccessories(*design, *product), FieldsAre(IsEmpty(), IsEmpty()));
        EXPECT_THAT(rules.GetSignalizationDisplayOptions(*product, u"COP1"_s), IsEmpty());
        EXPECT_THAT(rules.GetButtonOptions(*product, *design), IsEmpty());
    }

    // Once for each rule, however often its questions are asked.
    const QStringList problems = platform.log.Problems();
    EXPECT_THAT(problems, Each(Property(&QString::toStdString, StartsWith("No rules are loaded for lift, so its "))));
    QStringList distinct = problems;
    distinct.removeDuplicates();
    // The total and the distinct count must both match: a repeated message would fail the second
    // even if another rule's message were absent. The questions above have to touch every rule
    // type, so a new type needs a question here as well.
    EXPECT_EQ(problems.size(), RuleTypeCount);
    EXPECT_EQ(distinct.size(), RuleTypeCount);
}

TEST_F(RuleFiles, ReloadsHoldOneSetForEachRelease)
{
    for (const QString& release : {u"R1"_s, u"R2"_s, u"R3"_s})
        Serve(release, RulesFile());
    // Two countries, whose products share a release.
    const std::vector<ProductRelease> countries[] = {{{.id = u"R1"_s}, {.id = u"R2"_s}},
                                                     {{.id = u"R3"_s}, {.id = u"R2"_s}}};
    QStringList held;
    for (int change = 0; change < 50; ++change) {
        product->releases = countries[change % 2];
        platform.log.Clear();
        Load();
        held.append(platform.log.Messages(LogLevel::Log).filter(u"Loaded "_s).value(0));
    }
    // The first load is skipped because it holds only R1 and R2. The second adds R3, and from then
    // on the shared R2 is not counted twice.
    EXPECT_THAT(held.mid(1), Each(u"Loaded 3 rulesets"_s));
    // Fifty loads of two releases each make 100 requests, so sets already held are still
    // downloaded again.
    EXPECT_EQ(backend.Exchanges(u"rules_"_s).size(), 100U);
    // The last round has the odd number 49 and leaves the second country in place, whose first
    // release is R3.
    EXPECT_EQ(Require(rules.GetRuleSet(*product), "rule set").Release(), u"R3"_s);
}

TEST_F(RuleFiles, AReleaseIdCannotLeaveTheRulesFolder)
{
    const QString ordinary = u"R 2 é"_s;
    Serve(ordinary, RulesFile());
    // The first two ids climb out of the folder with either kind of slash. The third has spaces
    // and an accented letter and must still work, so refusing everything unusual would fail the
    // test.
    product->releases = {{.id = u"x/../../escaped"_s}, {.id = u"x\\..\\..\\escaped"_s}, {.id = ordinary}};
    Load();

    EXPECT_THAT(platform.log.Problems(), Each(Property(&QString::toStdString, StartsWith("Refused"))));
    EXPECT_EQ(platform.log.Problems().size(), 2);
    // One exchange for three releases: the refused ids are turned down before a request is made.
    EXPECT_THAT(backend.Exchanges(), SizeIs(1));
    QStringList written;
    // Searches the whole temporary folder with its subfolders, so a file written beside the rules
    // folder would show up in the list.
    for (QDirIterator files(platform.temporary.path(), {u"*.json"_s}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        written.append(files.next());
    EXPECT_THAT(written, ElementsAre(Controllers::SaveController::RulesFolderPath() + u"rules_R 2 é.json"_s));
}

TEST_F(RuleFiles, AProductGetsTheFirstSetOfItsReleaseElseOfTheLastRelease)
{
    EXPECT_EQ(RulesController::RuleFiles().last(), u"rules_R21.1.json"_s);
    product->releases = {{.id = u"R1"_s}, {.id = u"R2"_s}, {.id = u"R1"_s}};
    Serve(u"R1"_s, RulesFile());
    Serve(u"R2"_s, OtherRulesFile());
    Load();
    // R1 now has other contents on the server, yet after the second load the product still gets
    // the text of the first one. The release named twice gives one file name.
    Serve(u"R1"_s, OtherRulesFile());
    Load();
    EXPECT_THAT(RulesController::RuleFiles(), ElementsAre(u"rules_R1.json"_s, u"rules_R2.json"_s));
    EXPECT_EQ(Require(rules.GetRuleSet(store), "rule set").RawJson(), RulesFile());

    const auto release = [&] { return Require(rules.GetRuleSet(*product), "rule set").Release(); };
    product->releases.clear();
    product->productReleases = {{.id = u"R1"_s}, {.id = u"R2"_s}};
    // With releases empty, the last of productReleases decides, here R2 and not R1, and this
    // counts as a regular match without a warning.
    EXPECT_EQ(release(), u"R2"_s);
    EXPECT_THAT(platform.log.Messages(LogLevel::Warning), IsEmpty());

    product->productReleases.clear();
    // With no release left to go by, R2 is still returned, but as a fallback that is logged. An id
    // without a set, such as R9, ends the same way and is named in the warning.
    EXPECT_EQ(release(), u"R2"_s);
    product->productRelease = u"R9"_s;
    EXPECT_EQ(release(), u"R2"_s);
    EXPECT_THAT(platform.log.Messages(LogLevel::Warning),
                ElementsAre(u"Couldn't find ruleset for lift (Unknown target set) using fallback R2"_s,
                            u"Couldn't find ruleset for lift (R9) using fallback R2"_s));
}

} // namespace
} // namespace Helvard::Testing
