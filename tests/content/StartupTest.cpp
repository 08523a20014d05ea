/*
 * Plays start-ups and country switches of the app against the test backend, with data on the
 * device kept between runs. A test sets up what is saved, by onboarding or by a warm-up run, then
 * changes what the backend serves or how it fails, and starts the app. It checks the screen
 * reached, the products and texts in use, the toasts and the requests made. Restart also begins a
 * new record of requests and log, so expectations after it concern the latest run. The Reload
 * tests switch country in a running app.
 */
#include "content/ContentFixture.h"
#include "content/startup/StandIn.h"
#include "data/catalogue/Product.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QQuickItem>

namespace Helvard::Testing {
namespace {

using Controllers::OverlayType;
using Controllers::SaveController;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

// Arrives whole but is no JSON, so it tells a check of the body apart from a check of the
// transfer.
const QByteArray CaptivePortal = "<html>Please sign in</html>";

using Startup = ContentFixture;

TEST_F(Startup, ANewUserGetsTheServedListsAndGoesToOnboarding)
{
    ASSERT_TRUE(rig->Start());

    EXPECT_TRUE(IsIn(StateType::OnboardingMarineMode));
    EXPECT_TRUE(rig->loader.StartupLoaded());
    EXPECT_EQ(rig->store.Roles().back().id, u"served");
    EXPECT_EQ(rig->store.MarineRoles().back().id, u"shipyard");
    EXPECT_THAT(rig->store.Languages(), ElementsAre(u"en"_s, u"de"_s));
    // Without onboarding there is no country yet, so no product list is asked for.
    EXPECT_THAT(backend.Exchanges(u"/available/"_s), IsEmpty());
    EXPECT_THAT(rig->log.Problems(), IsEmpty());
}

TEST_F(Startup, AFirstStartFetchesEverythingAndASecondNothing)
{
    rig->Onboard(u"de"_s);
    ASSERT_TRUE(rig->Start());
    EXPECT_TRUE(IsIn(StateType::Home));
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_EQ(Translate(u"greeting"_s), u"Hallo");
    EXPECT_TRUE(rig->store.SelectedRegions()->regionCodes.contains(u"EU"));
    EXPECT_THAT(backend.Statuses(u"/package/"_s), ElementsAre(200, 200));
    EXPECT_THAT(backend.Statuses(u".zip"_s), ElementsAre(200, 200));
    EXPECT_THAT(backend.Statuses(u"rules_R1"_s), ElementsAre(200));
    EXPECT_THAT(rig->log.Problems(), IsEmpty());

    Restart();
    ASSERT_TRUE(rig->Start());
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_EQ(Translate(u"greeting"_s), u"Hallo");
    // The saved copies are asked about, not fetched again: 304 means the copy on the device is
    // current.
    EXPECT_THAT(backend.Statuses(u"/package/"_s), ElementsAre(304, 304));
    EXPECT_THAT(backend.Statuses(u"catalogue.json"_s), ElementsAre(304));
    EXPECT_THAT(backend.Exchanges(u".zip"_s), IsEmpty());
    // An unchanged translation is not requested at all, unlike a product, which is asked about and
    // answered with 304.
    EXPECT_EQ(backend.Exchanges(u"/translation/"_s).size(), 1U) << "Only the list of languages";
    EXPECT_FALSE(rig->toasts.IsShowing(MessageId::NetworkError));
    EXPECT_THAT(rig->log.Problems(), IsEmpty());
}

TEST_F(Startup, ASavedTranslationShowsTheBuiltInTextsThatItLacks)
{
    // The served documents hold one text, and lack all that the app and the range have built in.
    WarmUp(u"de"_s);
    ASSERT_TRUE(rig->Start());
    EXPECT_EQ(Translate(u"greeting"_s), u"Hallo");
    // The served German document has a greeting alone; this text comes from the German ones built
    // in for the range, the next from the app's own default texts.
    EXPECT_EQ(Translate(u"theme-nordic"_s), u"Nordisches Licht");
    EXPECT_EQ(rig->localization.GetDefaultLocalizationString(u"ui-toolkit-downloading"_s), u"Downloading 3D content");
    EXPECT_EQ(rig->localization.LoadedLanguageTimestamp(), u"1");
}

TEST_F(Startup, FetchesWhatHasChangedAndOnlyThat)
{
    WarmUp();
    // One product, one translation and one model change while their counterparts stay as they
    // were, so a needless fetch would show up.
    backend.Put(u"products/a.json"_s, TinyProduct(u"a"_s, u"2"_s));
    backend.Put(u"translations/en.json"_s, Greeting(u"Hi"_s, u"2"_s));
    backend.PutContent({{u"models/b/car.glb"_s, "a better car"}});
    ASSERT_TRUE(rig->Start());

    EXPECT_THAT(backend.Statuses(u"/Finland/a/"_s), ElementsAre(200));
    EXPECT_THAT(backend.Statuses(u"/Finland/b/"_s), ElementsAre(304));
    EXPECT_EQ(rig->store.FindProduct(u"a"_s)->lastUpdated, u"2");
    EXPECT_EQ(Translate(u"greeting"_s), u"Hi");
    EXPECT_THAT(backend.Exchanges(u"/translation/de"_s), IsEmpty());
    backend.Stop();
    EXPECT_EQ(rig->content.Load(u"Content/models/b/car.glb"_s), "a better car");
    EXPECT_EQ(backend.Exchanges(u".zip"_s).size(), 1U);
}

struct FailingStep {
    const char* name;
    const char* target;
    Fault fault;
    /// Of the network-error toast; empty for none.
    const char* reason;
};

class StartupFailure : public ContentFixture, public testing::WithParamInterface<FailingStep> {};

TEST_P(StartupFailure, TellsTheUserAndGoesOnWithTheSavedCopies)
{
    WarmUp();
    // Gives the product and translation steps something new to fetch. The greeting stays "Hello",
    // so the check of the text holds whether or not the new translation came; its timestamp, 1 or
    // 2, tells them apart.
    backend.Put(u"products/a.json"_s, TinyProduct(u"a"_s, u"2"_s));
    backend.Put(u"translations/en.json"_s, Greeting(u"Hello"_s, u"2"_s));
    backend.Inject(QString::fromLatin1(GetParam().target), GetParam().fault);
    ASSERT_TRUE(rig->Start());

    const QString reason = QString::fromLatin1(GetParam().reason);
    EXPECT_EQ(rig->toasts.IsShowing(MessageId::NetworkError), !reason.isEmpty());
    EXPECT_EQ(rig->log.Has(LogLevel::Warning, u"reason: "_s + reason), !reason.isEmpty());
    EXPECT_TRUE(IsIn(StateType::Home));
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_EQ(rig->store.Roles().back().id, u"served");
    EXPECT_THAT(rig->store.Languages(), ElementsAre(u"en"_s, u"de"_s));
    EXPECT_EQ(rig->store.LatestVersion(), u"1.0");
    EXPECT_EQ(Translate(u"greeting"_s), u"Hello");

    // No timestamp was stored for what did not arrive.
    backend.ClearFaults();
    Restart();
    ASSERT_TRUE(rig->Start());
    EXPECT_EQ(rig->store.FindProduct(u"a"_s)->lastUpdated, u"2");
    EXPECT_EQ(rig->localization.LoadedLanguageTimestamp(), u"2");
}

// The faults go wrong at different depths: no usable answer, a page that is not JSON, JSON of
// another shape, and a list whose entries are of another shape. ProductUnfinished drops the last 9
// bytes of a body that is otherwise delivered in full, unlike CutShort, which breaks the transfer
// itself. A 404 for a product counts as an answer that it is not offered, so it brings no network
// error, and neither does a fault in the roles or the content catalogue.
const FailingStep FailingSteps[]{
    {"ConnectionTest", "/check/", Fault::Fail(503), "Backend not responding"},
    {"Version", "/version/", Fault::Fail(500), "Version update information not available"},
    {"VersionPortal", "/version/", Fault::Replace(CaptivePortal), ""},
    {"ReferenceError", "/roles", Fault::Fail(500), ""},
    {"ReferenceEmpty", "/roles", Fault::Replace(""), ""},
    {"ReferencePortal", "/roles", Fault::Replace(CaptivePortal), ""},
    {"ReferenceOtherJson", "/roles", Fault::Replace(R"({"error": "busy"})"), ""},
    {"ReferenceOtherEntries", "/roles", Fault::Replace(R"([{"error": "busy"}])"), ""},
    {"ProductCutShort", "/package/", Fault::CutShort(), "Product update failed"},
    {"ProductPortal", "/package/", Fault::Replace(CaptivePortal), "Product update failed"},
    {"ProductUnfinished", "/package/", Fault::Replace(TinyProduct(u"a"_s, u"2"_s).chopped(9)), "Product update failed"},
    {"ProductWithdrawn", "/package/", Fault::Fail(404), ""},
    {"ProductOversized", "/package/", Fault::Oversize(200'000'000), "Product update failed"},
    {"LanguageList", "/languages/", Fault::Fail(500), "Couldn't fetch list of active translations"},
    {"LanguageListOtherJson", "/languages/", Fault::Replace("{}"), "Couldn't fetch list of active translations"},
    {"LanguageListOtherEntries", "/languages/", Fault::Replace(R"({"all": [{"error": "busy"}]})"),
     "Couldn't fetch list of active translations"},
    {"LanguageListOversized", "/languages/", Fault::Oversize(200'000'000),
     "Couldn't fetch list of active translations"},
    {"TranslationCutShort", "/translation/en", Fault::CutShort(), "Could not update translation"},
    {"TranslationPortal", "/translation/en", Fault::Replace(CaptivePortal), "Could not update translation"},
    {"TranslationOversized", "/translation/en", Fault::Oversize(200'000'000), "Could not update translation"},
    {"Catalogue", "catalogue.json", Fault::Replace(CaptivePortal), ""},
};

// These become part of GoogleTest's test names, so each has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Step, StartupFailure, testing::ValuesIn(FailingSteps),
                         [](const auto& step) { return step.param.name; });

TEST_F(Startup, WithoutAProductListItTakesTheSavedOne)
{
    WarmUp();
    // Read before the failures, to show afterwards that no bad answer has overwritten it.
    const auto savedList = SaveController::LoadProductsFile(u"Finland"_s);
    // A well-formed list with no product or just one is refused like a broken answer, and the
    // saved list of two stays in use.
    const std::pair<const char*, Fault> listFaults[]{
        {"portal", Fault::Replace(CaptivePortal)},
        {"cut short", Fault::CutShort()},
        {"error", Fault::Fail(500)},
        {"empty", Fault::Replace("")},
        {"no products", Fault::Replace(R"({"products": []})")},
        {"one product", Fault::Replace(R"({"products": [{"id": "a", "url": "/a.json"}]})")},
    };
    // Each call is a run of its own on the same saved data. ASSERT_TRUE leaves the lambda alone,
    // so the remaining cases still run.
    const auto expectHome = [&](const char* name, const QByteArray& settings) {
        SCOPED_TRACE(name);
        Restart(settings);
        ASSERT_TRUE(rig->Start());
        EXPECT_TRUE(IsIn(StateType::Home));
        EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
        EXPECT_TRUE(rig->toasts.IsShowing(MessageId::NetworkError));
        EXPECT_FALSE(rig->toasts.IsShowing(MessageId::BackendDataUnavailable));
        EXPECT_TRUE(rig->store.UserSettings().legalAccepted);
        EXPECT_EQ(SaveController::LoadProductsFile(u"Finland"_s), savedList);
    };

    expectHome("disabled", R"({"loader": {"disableBackendCalls": true}})");
    for (const auto& [name, fault] : listFaults) {
        backend.Inject(u"/available/"_s, fault);
        expectHome(name, "{}");
        backend.ClearFaults();
    }
    backend.Stop();
    expectHome("stopped", "{}");
}

TEST_F(Startup, WithoutAProductListOrASavedOneItEndsInOnboardingAndKeepsWhatIsStored)
{
    WarmUp();
    // Broken JSON in the saved list leaves nothing to fall back on when the backend is gone.
    ASSERT_TRUE(Files::Write(SaveController::ProductsDirectory() + u"/Finland.json"_s, "{\"products\": "));
    const auto damagedList = SaveController::LoadProductsFile(u"Finland"_s);
    backend.Stop();
    ASSERT_TRUE(rig->Start());

    EXPECT_TRUE(IsIn(StateType::OnboardingMarineMode));
    EXPECT_TRUE(rig->toasts.IsShowing(MessageId::BackendDataUnavailable));
    // The acceptance is reset for this run alone: the settings on the device still say that
    // onboarding is done.
    EXPECT_FALSE(rig->store.UserSettings().legalAccepted);
    EXPECT_TRUE(SaveController::LoadUserSettings().OnboardingDone());
    EXPECT_EQ(SaveController::LoadProductsFile(u"Finland"_s), damagedList);
}

TEST_F(Startup, AProductListThatCannotBeSavedIsStillTaken)
{
    // Where the list is to be saved, a folder stands in the way.
    ASSERT_TRUE(QDir().mkpath(Controllers::DataPaths::ProductsDirectory() + u"/Finland.json"_s));
    rig->Onboard();
    ASSERT_TRUE(rig->Start());
    EXPECT_TRUE(IsIn(StateType::Home));
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
}

TEST_F(Startup, AMarineUserWithOneProductHasItLoadedButGoesToOnboarding)
{
    // The marine role is offered "c" alone. Here a list of one is loaded, yet it is not enough to
    // reach Home.
    rig->store.UserSettings().marineMode = true;
    rig->store.UserSettings().marineRole = Data::Role{.id = u"shipyard"_s};
    rig->Onboard();
    ASSERT_TRUE(rig->Start());

    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"c"_s));
    EXPECT_TRUE(IsIn(StateType::OnboardingMarineMode));
}

TEST_F(Startup, OverTheBudgetOnlyTheProductsAreStillFetched)
{
    Restart(R"({"loader": {"maxTimeForNetworkRequests": 0.05}})");
    // The connection test takes 0.2 seconds against a budget of 0.05, so the budget is gone before
    // the other requests begin. The products are exempt; reference lists, translations and the
    // check of the downloads are skipped.
    backend.Inject(u"/check/"_s, Fault::Delay(200ms));
    rig->Onboard();
    ASSERT_TRUE(rig->Start());

    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_TRUE(rig->log.Has(LogLevel::Warning, u"Miscellaneous data could not be fetched"_s));
    EXPECT_FALSE(QFile::exists(SaveController::LocalRolesPath()));
    EXPECT_THAT(backend.Exchanges(u"/translation/"_s), IsEmpty());
    EXPECT_FALSE(rig->downloads.CheckWasStarted());
}

TEST_F(Startup, ADamagedSavedProductFallsBackToTheNextCopyAndIsFetchedAgain)
{
    backend.PutContent({{u"a.json"_s, TinyProduct(u"a"_s, u"0"_s)}});
    WarmUp();
    // Both country copies are spoilt in different ways: one is cut-off JSON, the other is valid
    // JSON but no product. The search goes on from the country to the global copy and then to the
    // built-in one, so "b" ends at its global copy and "a", which has none, at the built-in one.
    Files::Write(*SaveController::ProductPath(u"Finland"_s, u"/a.json"_s), "{\"id\": ");
    Files::Write(*SaveController::ProductPath(u"Finland"_s, u"/b.json"_s), "[]");
    SaveController::SaveProductJson(u"/b.json"_s, u"global"_s, TinyProduct(u"b"_s, u"0"_s));
    ASSERT_TRUE(rig->Start());

    ASSERT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_EQ(rig->store.Products()[0]->countryAssociation, u"") << "the built-in copy";
    EXPECT_EQ(rig->store.Products()[1]->countryAssociation, u"global");
    EXPECT_FALSE(rig->log.Has(LogLevel::Error, u"Parsed product was null!"_s));

    Restart();
    ASSERT_TRUE(rig->Start());
    // A 304 here would leave the damaged copies in place. The answers must be full ones, which
    // restore the country copies with timestamp 1.
    EXPECT_THAT(backend.Statuses(u"/package/"_s), ElementsAre(200, 200));
    for (const Data::ProductPtr& product : rig->store.Products()) {
        EXPECT_EQ(product->countryAssociation, u"Finland");
        EXPECT_EQ(product->lastUpdated, u"1");
    }
}

TEST_F(Startup, AnEmptyReferenceListReplacesNoneThatHasEntries)
{
    const auto roleIds = [&] {
        QStringList ids;
        for (const Data::Role& role : rig->store.Roles())
            ids.append(role.id);
        return ids;
    };
    WarmUp();
    const auto savedRoles = Files::Read(SaveController::LocalRolesPath());
    // Roles keep a saved copy and building types lose theirs, so the two empty answers test both
    // fallbacks: the saved list and the built-in one.
    ASSERT_TRUE(QFile::remove(SaveController::LocalBuildingTypesPath()));
    backend.Put(u"reference/roles.json"_s, "[]");
    backend.Put(u"reference/building-types.json"_s, "[]");
    ASSERT_TRUE(rig->Start());

    EXPECT_THAT(roleIds(), ElementsAre(u"architect"_s, u"served"_s)) << "the saved copy";
    EXPECT_EQ(Files::Read(SaveController::LocalRolesPath()), savedRoles);
    EXPECT_FALSE(rig->store.BuildingTypes().empty()) << "the built-in copy";
    EXPECT_FALSE(QFile::exists(SaveController::LocalBuildingTypesPath()));
    EXPECT_TRUE(rig->log.Has(LogLevel::Error, u"API returned no roles, the list on the device is kept"_s));

    // As an earlier version of the app left it.
    ASSERT_TRUE(Files::Write(SaveController::LocalBuildingTypesPath(), "[]"));
    Restart();
    ASSERT_TRUE(rig->Start());
    EXPECT_FALSE(rig->store.BuildingTypes().empty());
}

TEST_F(Startup, AWithheldProductFallsBackToTheGlobalCopyOrIsLeftOut)
{
    // Both products are refused. "b" has a global copy and "a" has no copy at all, so the list
    // shrinks to one.
    backend.Inject(u"/package/"_s, Fault::Fail(404));
    SaveController::SaveProductJson(u"/b.json"_s, u"global"_s, TinyProduct(u"b"_s));
    rig->Onboard();
    ASSERT_TRUE(rig->Start());

    ASSERT_THAT(rig->ProductIds(), ElementsAre(u"b"_s));
    EXPECT_EQ(rig->store.Products()[0]->countryAssociation, u"global");
    EXPECT_TRUE(rig->log.Has(LogLevel::Error, u"Built-in asset not found! With path a.json"_s));
}

TEST_F(Startup, VersionsCompareByNumber)
{
    // Compared as text, "2.10" would come before "2.2" and "10.0" before both. By number these two
    // are newer than the app, while 2.2 and 2.1.9 are not.
    for (const auto& [published, isNewer] :
         {std::pair{"2.10", true}, {"2.2", false}, {"2.1.9", false}, {"10.0", true}}) {
        backend.Put(u"version.txt"_s, published);
        Restart();
        ASSERT_TRUE(rig->Start());
        EXPECT_EQ(rig->log.Has(LogLevel::Log, u"UPDATE! There is new version"_s), isNewer) << published;
        EXPECT_EQ(rig->preferences.GetString(u"latest-version"_s), QString::fromLatin1(published));
    }
}

/// One kind of answer that trickles in while a warm start goes on with its saved copy.
struct LateAnswer {
    const char* name;
    // Part of the address whose answers trickle.
    const char* target;
    /// Publishes a newer answer.
    std::function<void(TestBackend&)> publish;
    /// Whether that newer answer has been saved.
    std::function<bool()> saved;
};

QByteArray SavedFile(const QString& path)
{
    // A file that cannot be read gives an empty text, so a condition that polls for it is false
    // until the file has been saved.
    return Files::Read(path).value_or("");
}

class StartupWithLateAnswer : public ContentFixture, public testing::WithParamInterface<LateAnswer> {};

TEST_P(StartupWithLateAnswer, GoesOnWithTheSavedCopyWithinThePatienceAndSavesTheAnswerWhenItComes)
{
    WarmUp();
    GetParam().publish(backend);
    backend.Inject(QString::fromLatin1(GetParam().target), Fault::Trickle());
    const double launchedAt = rig->loop.RealTime();
    rig->Launch();
    ASSERT_TRUE(rig->time.StepUntil([&] { return IsIn(StateType::Home); }, 20));

    // The saved copy has to stand in as soon as the patience runs out; the half second leaves room
    // for the rest of the start.
    EXPECT_LE(rig->loop.RealTime() - launchedAt, Content::StandIn::PatienceSeconds + 0.5);
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_EQ(Translate(u"greeting"_s), u"Hello");
    EXPECT_FALSE(rig->toasts.IsShowing(MessageId::NetworkError));
    EXPECT_FALSE(rig->loader.IsConnectionSlow());

    backend.ClearFaults();
    // Reaching Home does not drop the slow request: once it speeds up, its answer must still be
    // stored.
    EXPECT_TRUE(rig->time.StepUntil(GetParam().saved, 20));
    EXPECT_FALSE(rig->toasts.IsShowing(MessageId::NetworkError));
}

// Each row publishes something the warm-up did not have, such as "fresh", "/c.json" or "Hi", and
// waits for it to be saved. The language list and the translation share one change but slow
// different requests. The list row proves that a late list still leads on to the fetch of the
// translation it announces.
const LateAnswer LateAnswers[]{
    // Long enough that a byte a second outlasts the patience.
    {"Version", "/version/", [](TestBackend& server) { server.Put(u"version.txt"_s, "1.1                 "); },
     [] { return Data::DataStore::Instance().LatestVersion() == u"1.1"; }},
    {"ReferenceData", "/roles",
     [](TestBackend& server) { server.Put(u"reference/roles.json"_s, R"([{"id": "architect"}, {"id": "fresh"}])"); },
     [] { return SavedFile(SaveController::LocalRolesPath()).contains("fresh"); }},
    {"ProductList", "/available/",
     [](TestBackend& server) {
         server.Put(u"lists/Finland.json"_s, ProductList({u"a"_s, u"b"_s, u"c"_s}));
     },
     [] { return SaveController::LoadProductsFile(u"Finland"_s).value_or("").contains("/c.json"); }},
    {"Products", "/package/",
     [](TestBackend& server) { server.Put(u"products/a.json"_s, TinyProduct(u"a"_s, u"2"_s)); },
     [] {
         return SavedFile(*SaveController::ProductPath(u"Finland"_s, u"/a.json"_s)).contains(R"("lastUpdated": "2")");
     }},
    {"LanguageList", "/languages/",
     [](TestBackend& server) { server.Put(u"translations/en.json"_s, Greeting(u"Hi"_s, u"2"_s)); },
     [] { return Controllers::SplashController::LoadTranslationFile(u"en"_s).value_or("").contains("Hi"); }},
    {"Translation", "/translation/en",
     [](TestBackend& server) { server.Put(u"translations/en.json"_s, Greeting(u"Hi"_s, u"2"_s)); },
     [] { return Controllers::SplashController::LoadTranslationFile(u"en"_s).value_or("").contains("Hi"); }},
    {"Rules", "rules_R1",
     [](TestBackend& server) {
         server.Put(u"rules/rules_R1.json"_s, R"({"ceilings": true, "laminateLists": null, "wallPanels": [],
            "signalizationPositions": [], "handrails": [], "bufferRails": [], "accessoriesEdit": null,
            "signalizationCopDisplays": [], "buttonOptions": []})");
     },
     [] { return SavedFile(SaveController::RulesFolderPath() + u"rules_R1.json"_s).contains("ceilings"); }},
};

INSTANTIATE_TEST_SUITE_P(Kind, StartupWithLateAnswer, testing::ValuesIn(LateAnswers),
                         [](const auto& answer) { return answer.param.name; });

TEST_F(Startup, ALateAnswerThatThenFailsIsToldOfOnTheNextScreen)
{
    WarmUp();
    Fault lateAndCut = Fault::CutShort();
    // One second after the patience runs out, so the saved copy has been taken before the transfer
    // breaks.
    lateAndCut.delay = std::chrono::milliseconds(qRound(1000 * (Content::StandIn::PatienceSeconds + 1)));
    backend.Inject(u"/package/"_s, lateAndCut);
    rig->Launch();
    ASSERT_TRUE(rig->time.StepUntil([&] { return IsIn(StateType::Home); }, 20));
    EXPECT_FALSE(rig->log.Has(LogLevel::Warning, u"reason: Product update failed"_s));

    // IsRefreshing covers requests that outlive the start. The failure is known only when they
    // have ended, after Home was reached.
    ASSERT_TRUE(rig->time.StepUntil([&] { return !rig->loader.IsRefreshing(); }, 20));
    EXPECT_TRUE(rig->log.Has(LogLevel::Warning, u"reason: Product update failed"_s));
}

TEST_F(Startup, AFirstStartWaitsForItsAnswersAndSaysWhenTheConnectionIsSlow)
{
    rig->Onboard();
    // Without a warm-up there is no saved list to take instead, so the splash screen has to wait
    // for this one.
    backend.Inject(u"/available/"_s, Fault::Trickle());
    rig->Launch();
    ASSERT_TRUE(rig->time.StepUntil([&] { return !backend.Exchanges(u"/available/"_s).empty(); }, 20));
    // Stops one second short of the limit, counted from about the time when the list was asked
    // for, and the two seconds below then cross it.
    rig->time.Advance(Content::StandIn::SlowSeconds - 1);
    EXPECT_TRUE(IsIn(StateType::Splash));
    EXPECT_FALSE(rig->loader.IsConnectionSlow());

    ASSERT_TRUE(rig->time.StepUntil([&] { return rig->loader.IsConnectionSlow(); }, 2));
    EXPECT_TRUE(IsIn(StateType::Splash));
    backend.ClearFaults();
    ASSERT_TRUE(rig->FinishLoading());
    EXPECT_TRUE(IsIn(StateType::Home));
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
}

TEST_F(Startup, AFewProductsAreAskedForAtOnce)
{
    // The limit shows only if there are more products than MostAtOnce, so raising that to 10 or
    // above calls for more of them here.
    QStringList ids;
    for (int number = 0; number < 10; ++number) {
        ids.append(u"p%1"_s.arg(number));
        backend.Put(u"products/%1.json"_s.arg(ids.last()), TinyProduct(ids.last()));
    }
    backend.Put(u"lists/Finland.json"_s, ProductList(ids));
    rig->Onboard();
    backend.Inject(u"/package/"_s, Fault::Trickle());
    rig->Launch();
    const auto underWay = [&] { return backend.Exchanges(u"/package/"_s).size(); };
    ASSERT_TRUE(rig->time.StepUntil([&] { return underWay() >= Content::ProductFetcher::MostAtOnce; }, 20));
    // Trickling answers free no place, so a request beyond the limit would turn up within this
    // second.
    rig->time.Advance(1);
    EXPECT_EQ(underWay(), std::size_t{Content::ProductFetcher::MostAtOnce});

    backend.ClearFaults();
    ASSERT_TRUE(rig->FinishLoading());
    EXPECT_EQ(backend.Exchanges(u"/package/"_s).size(), ids.size());
    // The order is that of the served list, not that in which the answers came.
    EXPECT_EQ(rig->ProductIds(), ids);
}

TEST_F(Startup, StaysOnTheSplashScreenUntilItsAnimationHasLooped)
{
    QQuickItem bar;
    // The signal stands for a finished loop of the animation. An item's opacity starts at 1, so
    // setting it to 0 below emits the signal once.
    rig->loader.SetSplashAnimation(&bar, &QQuickItem::opacityChanged);
    rig->Launch();
    EXPECT_FALSE(rig->time.StepUntil([&] { return rig->loader.StartupLoaded(); }, 20));
    EXPECT_TRUE(IsIn(StateType::Splash));

    bar.setOpacity(0);
    rig->time.Step();
    EXPECT_TRUE(IsIn(StateType::OnboardingMarineMode));
}

using Reload = ContentFixture;

TEST_F(Reload, SwitchesTheProductsAndReusesThoseParsedBefore)
{
    rig->Onboard();
    ASSERT_TRUE(rig->Start());
    // Compared as a pointer at the end, which shows that the same parsed object is used again
    // after two switches.
    const Data::ProductPtr parsedFirst = rig->store.FindProduct(u"a"_s);

    // The first state is where a failed switch goes back to, the second where a successful one
    // goes on to.
    rig->loader.LoadProducts(StateType::OnboardingLegal, StateType::Design, u"Germany"_s);
    EXPECT_TRUE(rig->overlays.IsShown(OverlayType::GenericLoading));
    ASSERT_TRUE(rig->FinishLoading());
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"b"_s, u"c"_s));
    EXPECT_TRUE(IsIn(StateType::Design));
    EXPECT_FALSE(rig->overlays.IsShown(OverlayType::GenericLoading));
    EXPECT_TRUE(rig->time.StepUntil([&] { return !backend.Exchanges(u"models_c.zip"_s).empty(); }));

    rig->loader.LoadProducts(u"Finland"_s, {});
    ASSERT_TRUE(rig->FinishLoading());
    EXPECT_EQ(rig->store.FindProduct(u"a"_s), parsedFirst);
}

TEST_F(Reload, GoesBackWhenTheCountryOffersOneProductAndOnWhenTheBackEndIsGone)
{
    rig->Onboard();
    ASSERT_TRUE(rig->Start());
    backend.Stop();
    rig->loader.LoadProducts(StateType::OnboardingLegal, StateType::Design, u"Finland"_s);
    ASSERT_TRUE(rig->FinishLoading());
    EXPECT_TRUE(IsIn(StateType::Design));
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_TRUE(rig->log.Has(LogLevel::Warning, u"Could not fectch products from backend"_s));

    backend.Restart();
    // France offers one product, which is too few: the switch goes back and leaves Finland's list
    // of two in place.
    rig->loader.LoadProducts(StateType::OnboardingLegal, StateType::Home, u"France"_s);
    ASSERT_TRUE(rig->FinishLoading());
    EXPECT_TRUE(IsIn(StateType::OnboardingLegal));
    EXPECT_FALSE(rig->overlays.IsShown(OverlayType::GenericLoading));
    EXPECT_EQ(rig->store.AvailableProducts().size(), 2U) << "the list goes with the products that are loaded";
}

TEST_F(Reload, WithoutTheBackEndTakesTheNewCountrysSavedListElseLeavesAllAsItWas)
{
    rig->Onboard();
    ASSERT_TRUE(rig->Start());
    // Puts Germany's list on the device and ends on Finland, so the switch below has to change the
    // products.
    for (const QString& country : {u"Germany"_s, u"Finland"_s}) {
        rig->loader.LoadProducts(country, {});
        ASSERT_TRUE(rig->FinishLoading());
    }
    backend.Stop();

    rig->loader.LoadProducts(StateType::OnboardingLegal, StateType::Design, u"Germany"_s);
    ASSERT_TRUE(rig->FinishLoading());
    EXPECT_TRUE(IsIn(StateType::Design));
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"b"_s, u"c"_s));

    // France offers "a" alone, and its list never reached the device.
    bool succeeded = false;
    QString reason;
    // With neither an answer nor a saved list, the failure callback gets a reason, and the
    // products and the list stay Germany's.
    rig->loader.LoadProducts(
        u"France"_s, [&] { succeeded = true; }, [&](const QString& why) { reason = why; });
    ASSERT_TRUE(rig->FinishLoading());
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(rig->toasts.IsShowing(MessageId::BackendDataUnavailable));
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"b"_s, u"c"_s));
    ASSERT_EQ(rig->store.AvailableProducts().size(), 2U);
    EXPECT_EQ(rig->store.AvailableProducts()[0].id, u"b");
}

TEST_F(Reload, RunsBesideAStartUpWhoseAnimationItCutsShort)
{
    ASSERT_TRUE(rig->Start());
    const QQuickItem bar;
    // Nothing touches this bar, so its signal never comes. The run can end only because the reload
    // lifts the wait for it.
    rig->loader.SetSplashAnimation(&bar, &QQuickItem::opacityChanged);
    rig->Onboard();
    rig->app.SetState(StateType::Splash);
    rig->loader.LoadProducts(StateType::OnboardingLegal, StateType::Home, u"Finland"_s);
    ASSERT_TRUE(rig->FinishLoading());
    ASSERT_TRUE(rig->time.StepUntil([&] { return rig->downloads.CacheUpToDate(); }));

    EXPECT_TRUE(IsIn(StateType::Home));
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_THAT(backend.Statuses(u".zip"_s), ElementsAre(200, 200));
    EXPECT_THAT(rig->log.Problems(), IsEmpty());
}

TEST_F(Reload, HasTheUserGoOnWithoutTheStartUpBesideItCallingThemBack)
{
    ASSERT_TRUE(rig->Start());
    rig->Onboard();
    // Only the run asks for the languages, so it ends well after the reload.
    backend.Inject(u"/languages/"_s, Fault::Delay(2s));
    rig->app.SetState(StateType::Splash);
    rig->loader.LoadProducts(StateType::OnboardingLegal, StateType::Home, u"Finland"_s);
    ASSERT_TRUE(Reaches(StateType::Home));
    // Home was reached by the reload; the start-up is still waiting for the languages.
    ASSERT_TRUE(rig->loader.IsLoading());

    rig->app.SetState(StateType::Design);
    ASSERT_TRUE(rig->FinishLoading());
    // The start-up ends after the user has moved on and must not set a state of its own.
    EXPECT_TRUE(IsIn(StateType::Design));
    EXPECT_TRUE(rig->loader.StartupLoaded());
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
}

TEST_F(Reload, TheAppMayEndInAnyFrameOfTheLoading)
{
    rig->Onboard();
    // Ends the app after 1, 3, 5 and so on up to 39 frames, at 30 frames a second up to 1.3
    // seconds, with a start-up and a switch both under way.
    for (int frames = 1; frames < 40; frames += 2) {
        rig->Launch();
        rig->loader.LoadProducts(u"Germany"_s, {});
        std::ignore = rig->time.StepUntil([] { return false; }, frames / 30.0);
        Restart();
    }
    // The aborted switches to Germany must not have changed what is saved: this start still gives
    // Finland's products.
    ASSERT_TRUE(rig->Start());
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
    EXPECT_THAT(rig->log.Problems(), IsEmpty());
}

} // namespace
} // namespace Helvard::Testing
