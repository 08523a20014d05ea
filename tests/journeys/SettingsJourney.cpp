/*
 * Drives the app's settings and developer panel by taps and back presses, then checks the rows
 * shown, the stored preferences, the product list and the files on disk. The fixture wraps the
 * repeated taps, and its list of row values serves as a snapshot that is taken before a change and
 * compared after it, often again after a restart. Remembered choices and an old log are written
 * before the app starts, so that it finds them as an earlier run's. A second fixture resets the
 * app after a car has been edited.
 */
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/diagnostics/QualityController.h"
#include "app/persistence/DataPaths.h"
#include "app/services/ToastController.h"
#include "content/startup/SplashController.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "journeys/Journey.h"
#include "journeys/WallEditing.h"
#include "network/api/ApiRequest.h"
#include "platform/core/BuildInfo.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "support/DesignSteps.h"
#include "support/FirstSteps.h"

#include <QDir>
#include <QDirIterator>

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using namespace Controllers;
using Networking::ApiRequest;
using Networking::ApiRequestMode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingsJourney : public Journey {
protected:
    // The mode is set and read through static calls, so it outlives the fixture. Without this, a
    // test that ends in QA2 or Offline would hand that mode to the next test in the process.
    ~SettingsJourney() override { ApiRequest::SetMode({}); }

    void OpenSettings() { ui.Tap(u"settingsButton"_s); }
    void PressVersion(int times)
    {
        for (int press = 0; press < times; ++press)
            ui.Tap(u"versionLabel"_s);
    }
    // Expects the home screen and a closed panel. Seven presses toggle the panel, so with one
    // already open this would close it.
    void OpenDeveloperPanel()
    {
        OpenSettings();
        PressVersion(7);
    }
    /// Picks an entry on the screen behind a row and saves it.
    void Change(const QString& row, const QString& entry)
    {
        // The row can be any button that leads to the entry's screen. For a country it is the
        // region's button, after the location row has been tapped.
        ui.Tap(row);
        Save(entry);
    }
    // Chooses an entry on the screen that is already open, as in the onboarding steps. A save can
    // make the app load other products, and the wait keeps later checks from running halfway
    // through. It ends on a failed load too, because it asks whether loading goes on and not
    // whether it succeeded.
    void Save(const QString& entry)
    {
        ui.Tap(entry);
        ui.Tap(u"nextButton"_s);
        ui.WaitUntil("the products", [] { return !SplashController::Instance().IsLoading(); });
    }
    /// Of the market, role, country, language and graphics rows.
    QStringList Values() const
    {
        QStringList values;
        for (const QString& row : {u"mode"_s, u"role"_s, u"location"_s, u"language"_s, u"graphics"_s}) {
            // An absent row adds nothing and one found twice adds two values, so a comparison with
            // five elements also notices a missing or doubled row.
            for (const QQuickItem* item : ui.FindAll(u"settings/%1Button"_s.arg(row)))
                values << item->property("value").toString();
        }
        return values;
    }
    QString InDataFolder(const QString& path) const { return options.dataFolder + u'/' + path; }
};

TEST_F(SettingsJourney, ChangesShowAtOnceAndSurviveARestart)
{
    StartAtHome();
    OpenSettings();
    EXPECT_THAT(Values(), ElementsAre(u"Buildings"_s, u"Architect"_s, u"Finland"_s, u"English"_s, u"High"_s));

    // A country takes two screens: the location row opens the regions, and a region's button opens
    // its countries. Change covers just one button, one entry and the saving, so this first tap
    // stands apart.
    ui.Tap(u"locationButton"_s);
    Change(u"region-EU button"_s, u"Germany Button"_s);
    Change(u"graphicsButton"_s, u"normalButton"_s);
    Change(u"languageButton"_s, u"lang-de Button"_s);
    const QStringList changed = Values();
    // The market's name was not changed itself but is German at once, without a restart. The
    // role's German name is left open here.
    EXPECT_THAT(changed, ElementsAre(u"Gebäude"_s, testing::_, u"Deutschland"_s, u"Deutsch"_s, u"Normal"_s));
    EXPECT_TRUE(ui.Shows(u"Einstellungen"_s));

    Restart();
    OpenSettings();
    EXPECT_EQ(Values(), changed);
    // The entry called Normal stands for Quality::Medium.
    EXPECT_EQ(QualityController::Instance().CurrentQuality(), Quality::Medium);
    ui.PressBack();
    WaitForState(StateType::Home);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SettingsJourney, TheMarineMarketHasItsOwnRolesAndProductsButNoChoiceOfCountryOrLanguage)
{
    StartAtHome();
    // Read before the switch, because the store holds the other market's list afterwards.
    const auto buildingProducts = Data::DataStore::Instance().Products();
    OpenSettings();
    Change(u"modeButton"_s, u"marineButton"_s);
    EXPECT_THAT(Values(), ElementsAre(u"Marine"_s, u"Naval architect"_s, testing::_, u"English"_s, u"High"_s));
    EXPECT_NE(Data::DataStore::Instance().Products(), buildingProducts);

    // Both rows are tapped at their centres and the state has to stay Settings. A row that still
    // took the tap would have led to its own screen.
    ui.TapAt(UiDriver::CentreOf(ui.Find(u"languageButton"_s)));
    ui.TapAt(UiDriver::CentreOf(ui.Find(u"locationButton"_s)));
    EXPECT_EQ(CurrentState(), StateType::Settings);
    Change(u"roleButton"_s, u"role-shipyard button"_s);

    Restart();
    OpenSettings();
    EXPECT_THAT(Values(), ElementsAre(u"Marine"_s, u"Shipyard"_s, testing::_, u"English"_s, u"High"_s));
    // Saving the role screen without a new choice must keep the stored role, and not return to
    // Naval architect, with which the market began.
    ui.Tap(u"roleButton"_s);
    EXPECT_TRUE(ui.Find(u"role-shipyard button"_s).property("isOn").toBool()) << "the marine role is the one marked";
    ui.Tap(u"nextButton"_s);
    EXPECT_THAT(Values(), ElementsAre(u"Marine"_s, u"Shipyard"_s, testing::_, u"English"_s, u"High"_s));
}

TEST_F(SettingsJourney, BackingOutOfTheMarineMarketLeavesEverythingAsItWas)
{
    Start();
    Onboard(ui, u"de"_s, u"Finland"_s);
    const QString preferences = InDataFolder(Preferences::FileName);
    // The whole file is kept, so that a key altered by the abandoned switch shows up even if no
    // settings row displays it.
    const std::optional<QByteArray> stored = Files::Read(preferences);
    OpenSettings();
    const QStringList before = Values();
    ASSERT_THAT(before, ElementsAre(u"Gebäude"_s, u"Architekt/in"_s, u"Finnland"_s, u"Deutsch"_s, testing::_));

    Change(u"modeButton"_s, u"marineButton"_s);
    // No marine role has been chosen yet, so the switch stops at the role screen instead of
    // returning to the settings.
    ASSERT_EQ(CurrentState(), StateType::OnboardingRole);
    EXPECT_TRUE(ui.Shows(u"Shipyard"_s)) << "the marine market's roles, in English";
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::ModeSetting);
    // One back press has to undo the market as well: buildings is marked again, although marine
    // was tapped and saved on this screen.
    EXPECT_TRUE(ui.Find(u"buildingsButton"_s).property("chosen").toBool());
    ui.PressBack();
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(Files::Read(preferences), stored);

    Restart();
    EXPECT_TRUE(ui.Shows(u"Neubau"_s));
    OpenSettings();
    EXPECT_EQ(Values(), before);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SettingsJourney, BackingOutOfTheBuildingsMarketLeavesTheMarineMarketAsItWas)
{
    Start();
    OnboardForMarine(ui);
    const QString preferences = InDataFolder(Preferences::FileName);
    const std::optional<QByteArray> stored = Files::Read(preferences);
    OpenSettings();
    const QStringList before = Values();
    ASSERT_THAT(before, ElementsAre(u"Marine"_s, u"Shipyard"_s, testing::_, u"English"_s, testing::_));

    // Deep into the buildings market's onboarding, which stores what is chosen on the way, and back out of it.
    Change(u"modeButton"_s, u"buildingsButton"_s);
    // The buildings market has not been onboarded here, so the switch begins with its language
    // step.
    ASSERT_EQ(CurrentState(), StateType::OnboardingLanguage);
    Save(u"lang-de Button"_s);
    Save(u"role-architect button"_s);
    // A region leads straight to its countries without the next button, unlike language and role.
    // No country is chosen, so this onboarding stays incomplete.
    ui.Tap(u"region-EU button"_s);
    ASSERT_EQ(CurrentState(), StateType::OnboardingCountry);
    const std::vector<StateType> way{StateType::OnboardingRegion, StateType::OnboardingRole,
                                     StateType::OnboardingLanguage, StateType::ModeSetting};
    for (const StateType step : way) {
        ui.PressBack();
        EXPECT_EQ(CurrentState(), step);
    }
    EXPECT_TRUE(ui.Find(u"marineButton"_s).property("chosen").toBool());
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::Settings);
    EXPECT_EQ(Values(), before);
    // German and the architect role were stored on the way, so the file can only match if backing
    // out has restored the former choices.
    EXPECT_EQ(Files::Read(preferences), stored);

    Restart();
    OpenSettings();
    EXPECT_EQ(Values(), before);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SettingsJourney, BackingOutOfAMarineMarketLeftWithoutARoleKeepsTheBuildingsMarket)
{
    // What an earlier run left when it ended on the marine role screen.
    RememberOnboarding(options.dataFolder, u"FIN"_s, u"en"_s, true);
    // Written after RememberOnboarding and before Start, so that the app launches with a marine
    // market that has no role. It then asks for the market instead of going home.
    Preferences(options.dataFolder).SetString(u"marine-role"_s, u""_s);
    Start();
    WaitForState(StateType::OnboardingMarineMode);
    ui.Tap(u"marineButton"_s);
    ASSERT_EQ(CurrentState(), StateType::OnboardingRole);
    // The marine market was left half chosen by the earlier run, so there is no marine state to
    // return to. Backing out has to store the buildings market, whose Finland and English were
    // remembered.
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::ModeSetting);
    EXPECT_EQ(Preferences::Instance().GetInt(u"marine-mode"_s), 0);

    Restart();
    OpenSettings();
    EXPECT_THAT(Values(), ElementsAre(u"Buildings"_s, u"Architect"_s, u"Finland"_s, u"English"_s, testing::_));
}

TEST_F(SettingsJourney, AMarketWhoseProductsCannotBeLoadedLeavesEverythingAsItWas)
{
    // Both markets' onboarding is done, so that the switch goes straight to the other market's products.
    RememberOnboarding(options.dataFolder, u"FIN"_s, u"de"_s);
    Start();
    WaitForHome(ui);
    const auto products = Data::DataStore::Instance().Products();
    const QString preferences = InDataFolder(Preferences::FileName);
    const std::optional<QByteArray> stored = Files::Read(preferences);
    OpenSettings();
    const QStringList before = Values();
    ASSERT_THAT(before, ElementsAre(u"Gebäude"_s, u"Architekt/in"_s, u"Finnland"_s, u"Deutsch"_s, testing::_));

    // The marine market's product list never reached the device.
    backend.Inject(u"/available/"_s, Fault::Fail(503));
    // Change waits until loading has ended, which here it does by failing. The app then has to be
    // on the mode screen again, with the former products and an unchanged preferences file.
    Change(u"modeButton"_s, u"marineButton"_s);
    EXPECT_EQ(CurrentState(), StateType::ModeSetting);
    EXPECT_TRUE(ui.Find(u"buildingsButton"_s).property("chosen").toBool());
    EXPECT_EQ(Data::DataStore::Instance().Products(), products);
    EXPECT_EQ(Files::Read(preferences), stored);
    ui.PressBack();
    EXPECT_EQ(Values(), before);

    // The fault goes before the restart, so that the last checks concern what was stored and not a
    // server that still fails.
    backend.ClearFaults();
    Restart();
    EXPECT_EQ(Data::DataStore::Instance().Products().size(), products.size());
    OpenSettings();
    EXPECT_EQ(Values(), before);
}

TEST_F(SettingsJourney, AGraphicsChoiceCountsOnlyWhenItIsSaved)
{
    StartAtHome({}, R"({"quality": {"defaultQuality": 1}})");
    OpenSettings();
    // The quality is Low at this point, as the check after the back button shows, yet the row
    // reads Normal, the same as for Medium.
    EXPECT_EQ(Values().back(), u"Normal"_s);
    ui.Tap(u"graphicsButton"_s);
    EXPECT_TRUE(ui.Find(u"normalButton"_s).property("isOn").toBool());
    // High is picked but left by the back button, so the quality must not move.
    ui.Tap(u"highButton"_s);
    ui.Tap(u"backButton"_s);
    EXPECT_EQ(QualityController::Instance().CurrentQuality(), Quality::Low);

    // Normal was already marked, but saving it is a choice of its own: Medium is stored, where Low
    // had applied by default.
    Change(u"graphicsButton"_s, u"normalButton"_s);
    EXPECT_EQ(Preferences::Instance().GetInt(u"graphics-quality"_s), static_cast<int>(Quality::Medium));
}

TEST_F(SettingsJourney, SevenPressesOpenAndCloseTheDeveloperPanel)
{
    StartAtHome();
    OpenSettings();
    PressVersion(6);
    EXPECT_FALSE(ui.Shows(u"techOptionsPanel"_s));
    PressVersion(1);
    EXPECT_THAT(ui.Texts(), Contains(u"Version %1 (Localhost)\nBuild hash: %2"_s.arg(BuildInfo::Version(),
                                                                                     BuildInfo::CommitHash())));

    // From Localhost the button leads to no other mode, so its label is the same after the tap.
    ui.Tap(u"changeApiButton"_s);
    EXPECT_TRUE(ui.Shows(u"changeApiButton/Localhost"_s));
    EXPECT_THAT(log.Problems(), ElementsAre(u"Api mode set to localhost"_s));

    // The count begins anew once the panel has opened: presses 8 to 13 leave it open and the 14th
    // closes it.
    PressVersion(6);
    EXPECT_TRUE(ui.Shows(u"techOptionsPanel"_s));
    PressVersion(1);
    EXPECT_FALSE(ui.Shows(u"techOptionsPanel"_s));
}

TEST_F(SettingsJourney, LeavingInAnotherBackEndModeLoadsEverythingFromThere)
{
    // Both servers offer the same sample, and Offline alone points to this one. An answer recorded
    // here therefore proves that the app changed servers and not just the label.
    TestBackend other{SampleFolder()};
    // Cut at its slashes, a URL has the scheme in field 0, nothing in field 1 and the host from
    // field 2 on, so contentHost gets the host without a scheme.
    const auto serversOf = [](const TestBackend& server) {
        return uR"({"api": "%1/api", "assetServer": "%1/", "contentHost": "%2"})"_s.arg(server.Url(),
                                                                                        server.Url().section(u'/', 2));
    };
    StartAtHome({}, uR"({"backend": {"production": %1, "qa1": %1, "qa2": %1, "offline": %2}})"_s
                        .arg(serversOf(backend), serversOf(other))
                        .toUtf8());
    ApiRequest::SetMode(ApiRequestMode::QA1);
    // A stray file in the products folder tells whether the cache was cleared: it stays as long as
    // the cache is kept.
    const QString marker = DataPaths::ProductsDirectory() + u"/stale.json"_s;
    ASSERT_TRUE(Files::Write(marker, "{}"));

    OpenDeveloperPanel();
    // Four taps go round the modes once, from QA1 back to QA1. Leaving then amounts to no change,
    // so the marker must survive.
    for (const QString& mode : {u"QA2"_s, u"Offline"_s, u"Production"_s, u"QA1"_s}) {
        ui.Tap(u"changeApiButton"_s);
        EXPECT_TRUE(ui.Shows(u"changeApiButton/"_s + mode));
    }
    ui.Tap(u"backButton"_s);
    EXPECT_EQ(CurrentState(), StateType::Home);
    EXPECT_TRUE(QFile::exists(marker));

    OpenSettings();
    // The panel is still open from before. Two taps go from QA1 past QA2 to Offline, but the
    // choice takes effect when the screen is left, and until then ApiRequest still answers QA1.
    ui.Tap(u"changeApiButton"_s);
    ui.Tap(u"changeApiButton"_s);
    EXPECT_EQ(ApiRequest::Mode(), ApiRequestMode::QA1);
    ui.Tap(u"backButton"_s);
    EXPECT_EQ(ApiRequest::Mode(), ApiRequestMode::Offline);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(ToastController::Instance().IsShowing(MessageId::CacheClearedSuccesfully));

    ui.WaitUntil("the products", [] { return !SplashController::Instance().IsLoading(); });
    ui.Tap(u"okButton"_s);
    EXPECT_EQ(CurrentState(), StateType::Home);
    EXPECT_THAT(other.Statuses(u"altavo-500"_s), Contains(200));
    EXPECT_TRUE(Data::DataStore::Instance().FindProduct(u"altavo-500"_s));
}

TEST_F(SettingsJourney, AResetLeadsToAFirstOnboardingAndWhatIsMadeThenIsTheNewCountrys)
{
    StartAtHome();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    SaveDesignAs(ui, u"Lobby"_s);
    ui.Tap(u"backButton"_s);
    WaitForState(StateType::Home);

    // The user's own files, and links that lead to them.
    const QString outside = temporary.filePath(u"outside"_s);
    ASSERT_TRUE(Files::Write(outside + u"/kept.txt"_s, "kept"));
    ASSERT_TRUE(Files::Write(InDataFolder(u"notes.txt"_s), "kept"));
    ASSERT_TRUE(Files::Write(InDataFolder(u"Letters/one.txt"_s), "kept"));
    // QFile::link does not replace what exists, so the real folder has to make way for the link.
    ASSERT_TRUE(QDir(InDataFolder(u"Rules"_s)).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, InDataFolder(u"Rules"_s)));
    // A reset that followed these links while deleting would reach outside/kept.txt, which has to
    // survive.
    ASSERT_TRUE(QFile::link(outside, InDataFolder(u"Custom/link"_s)));

    OpenDeveloperPanel();
    ui.Tap(u"resetButton"_s);
    ui.Tap(u"okButton"_s);
    QStringList left;
    // Without FollowSymlinks the walk does not enter links, so kept.txt is listed under its own
    // folder. Paths are relative to the temporary folder, hence the leading data/ of the app's
    // files.
    for (QDirIterator files(temporary.path(), QDir::Files | QDir::System, QDirIterator::Subdirectories);
         files.hasNext();)
        left << QDir(temporary.path()).relativeFilePath(files.next());
    // Asked for after the reset; a path read earlier would name the log that has been deleted.
    const QString runLog = QDir(temporary.path()).relativeFilePath(ErrorLoggingController::Instance().CurrentLogPath());
    EXPECT_THAT(left, testing::UnorderedElementsAre(u"outside/kept.txt"_s, u"data/notes.txt"_s,
                                                    u"data/Letters/one.txt"_s, runLog))
        << "the run log goes on, in a new file";
    EXPECT_THAT(Data::DataStore::Instance().LocalDesigns(), IsEmpty());

    EXPECT_EQ(CurrentState(), StateType::OnboardingMarineMode);
    // This onboarding ends with Germany, whereas the first start had Finland, so DEU in the new
    // design shows that the old country was not left over.
    Onboard(ui);
    WaitForState(StateType::Home);
    ui.Tap(u"newBuildingEntry"_s);
    ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"tide"_s);
    ui.Tap(u"startButton"_s);
    WaitForState(StateType::Design);
    WaitForCar();
    SaveDesignAs(ui, u"Lobby"_s);
    // The deleted design was called Lobby as well, so a second entry would mean that it had come
    // back.
    ASSERT_EQ(Data::DataStore::Instance().LocalDesigns().size(), 1U);
    EXPECT_EQ(Data::DataStore::Instance().LocalDesigns().front()->country, u"DEU"_s);

    Start();
    WaitForState(StateType::Home);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

// Builds on WallEditing because the reset is tried on a car with an edited wall. The helpers of
// SettingsJourney are not available here, so the taps are spelled out.
class ResetJourney : public WallEditing {};

TEST_F(ResetJourney, ForgetsTheChoicesInMemoryTakesTheUsersFinishOffTheCarAndGoesOnLogging)
{
    Open(WallEditor::Dropdown, u"altavo-500"_s, u"N101"_s);
    StorePhotoFinish(u"clay"_s);
    EditWall(u'C');
    Pick(u"clay"_s);
    ASSERT_EQ(Wall(u'C'), u"clay"_s);
    for (int step = 0; step < 3; ++step)
        ui.PressBack();
    ui.Tap(u"designView/backButton"_s);
    // The design is left, but the car stays in memory with clay on its wall, and the reset has to
    // deal with that too.
    ui.Tap(u"leavePrompt/exit"_s);
    WaitForState(StateType::Home);

    // German is chosen first, so that an English welcome after the reset shows that the language
    // was forgotten.
    ui.Tap(u"settingsButton"_s);
    ui.Tap(u"languageButton"_s);
    ui.Tap(u"lang-de Button"_s);
    ui.Tap(u"nextButton"_s);
    ASSERT_TRUE(ui.Shows(u"Einstellungen"_s));
    for (int press = 0; press < 7; ++press)
        ui.Tap(u"versionLabel"_s);
    ui.Tap(u"resetButton"_s);
    ui.Tap(u"okButton"_s);
    // Clay was the user's own finish and goes with the reset, so the wall falls back to LW1.
    EXPECT_EQ(Wall(u'C'), u"LW1"_s);
    EXPECT_EQ(CurrentState(), StateType::OnboardingMarineMode);
    EXPECT_TRUE(ui.Shows(u"Welcome to Helvard"_s)) << "the language of a first start";
    const QFileInfo runLog(ErrorLoggingController::Instance().CurrentLogPath());
    EXPECT_TRUE(runLog.exists());
    const qint64 logged = runLog.size();

    // The choices of this onboarding are saved one by one, and the others stay empty.
    ui.Tap(u"buildingsButton"_s);
    EXPECT_EQ(CurrentState(), StateType::OnboardingLanguage);
    // QFileInfo keeps what it has read about a file, so a new object is needed to see the grown
    // size.
    EXPECT_GT(QFileInfo(runLog.filePath()).size(), logged);

    // Just the market was chosen, so the onboarding is incomplete and the next start begins at its
    // first screen.
    Start();
    WaitForState(StateType::OnboardingMarineMode);
    const Preferences& stored = Preferences::Instance();
    EXPECT_EQ(stored.GetString(u"current-role"_s), u""_s);
    EXPECT_EQ(stored.GetString(u"current-country"_s), u""_s);
    EXPECT_EQ(stored.GetInt(u"legal-accepted"_s), 0);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SettingsJourney, AfterAResetAnotherBackEndModeLeadsToOnboarding)
{
    const QString servers = uR"({"api": "%1/api", "assetServer": "%1/", "contentHost": "%2"})"_s.arg(
        backend.Url(), backend.Url().section(u'/', 2));
    StartAtHome({}, uR"({"backend": {"qa1": %1, "qa2": %1}})"_s.arg(servers).toUtf8());
    ApiRequest::SetMode(ApiRequestMode::QA1);
    OpenDeveloperPanel();
    // One tap goes from QA1 to QA2, and the reset comes before the settings are left. The new mode
    // must still take effect.
    ui.Tap(u"changeApiButton"_s);
    ui.Tap(u"resetButton"_s);
    ui.Tap(u"okButton"_s);
    WaitForState(StateType::OnboardingMarineMode);
    EXPECT_EQ(ApiRequest::Mode(), ApiRequestMode::QA2);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SettingsJourney, ClearingTheCacheDeletesThePackages)
{
    StartAtHome();
    const QDir packages(InDataFolder(u"Cache/Packages"_s), u"*.zip"_s);
    OpenDeveloperPanel();
    // There must be packages beforehand, or the empty listing at the end would prove nothing.
    ASSERT_THAT(packages.entryList(QDir::Files), testing::Not(IsEmpty()));
    ui.Tap(u"clearCacheButton"_s);
    EXPECT_TRUE(ToastController::Instance().IsShowing(MessageId::CacheClearedSuccesfully));
    ui.Tap(u"okButton"_s);
    EXPECT_THAT(packages.entryList(QDir::Files), IsEmpty());
}

TEST_F(SettingsJourney, ALongLogOpensAtItsEndWithFewRowsAndHaltsTheRunLog)
{
    // 99,999 lines of 14 bytes and a last one without a line break make 100,000 lines, about 1.4
    // MB.
    ASSERT_TRUE(Files::Write(InDataFolder(u"Logs/old.log"_s),
                             QByteArray("1: Log: again\n").repeated(99'999) + "2: Error: end"));
    StartAtHome();
    const QString runLog = ErrorLoggingController::Instance().CurrentLogPath();
    OpenDeveloperPanel();
    ui.Tap(u"logsButton"_s);
    EXPECT_THAT(ui.Texts(), ElementsAre(u"old.log"_s, QFileInfo(runLog).fileName(), u"Logs"_s));

    ui.Tap(u"old.log"_s);
    EXPECT_TRUE(ui.Shows(u"2: Error: end"_s));
    // With 100,000 lines in the file, fewer than 200 items means that the view does not make a row
    // for each line.
    EXPECT_LT(ui.FindAll(u"logLine"_s).size(), 200U);
    // The open log is old.log, yet the run log halts all the same. What is logged meanwhile is
    // dropped and not held back, as it is still absent after closing.
    Log::Info(u"While it is open"_s);
    ui.Tap(u"backButton"_s);
    Log::Info(u"After it is closed"_s);
    EXPECT_FALSE(Files::Read(runLog)->contains("While it is open"));
    EXPECT_TRUE(Files::Read(runLog)->contains("After it is closed"));

    ui.PressBack();
    WaitForState(StateType::Settings);
}

TEST_F(SettingsJourney, ALinkOutOfAShownLogLetsTheRunLogGoOn)
{
    StartAtHome();
    const QString runLog = ErrorLoggingController::Instance().CurrentLogPath();
    OpenDeveloperPanel();
    ui.Tap(u"logsButton"_s);
    ui.Tap(QFileInfo(runLog).fileName());
    Log::Info(u"While it is shown"_s);
    // Confirms the halt first, without which the last check would say nothing about going on
    // again.
    ASSERT_FALSE(Files::Read(runLog)->contains("While it is shown"));
    // Leaves the log without its back button, so the run log must not depend on that button to
    // resume.
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    Log::Info(u"After the link"_s);
    EXPECT_TRUE(Files::Read(runLog)->contains("After the link"));
}

using SettingsTour = SettingsJourney;

// The alias gives this test a suite name of its own on the same fixture, so the tour can be picked
// or left out by name.
TEST_F(SettingsTour, TheSettingsAndTheDeveloperPanel)
{
    StartAtHome();
    OpenSettings();
    Snap(u"settings"_s);
    ui.Tap(u"graphicsButton"_s);
    Snap(u"settings-graphics"_s);
    ui.Tap(u"backButton"_s);

    PressVersion(7);
    ui.Tap(u"autodetectButton"_s);
    Snap(u"settings-measure"_s);
    ui.Tap(u"startPrompt/option1"_s);
    EXPECT_TRUE(ui.Shows(u"loadingPanel"_s));
    ui.WaitFor(u"resultsPrompt"_s);
    // The message is compared up to the first level's figure, and what follows is left open.
    EXPECT_THAT(
        ui.Find(u"resultsPrompt"_s).property("message").toString().toStdString(),
        testing::StartsWith("Quality autodetection results: \nTarget quality: Ultra \n \nLevels: \nUltra: 30.00\n"));
    Snap(u"settings-measured"_s);
    ui.Tap(u"resultsPrompt/option1"_s);

    ui.Tap(u"logsButton"_s);
    Snap(u"settings-logs"_s);
    // Logged before the entry is opened, since an open log halts the run log and these lines would
    // be missing from it.
    Log::Warning(u"A warning"_s);
    ErrorLoggingController::ThrowTestError();
    ui.Tap(u"logEntry"_s);
    Snap(u"settings-log-lines"_s);
    ui.Tap(u"backButton"_s);
    ui.Tap(u"backButton"_s);

    Change(u"modeButton"_s, u"marineButton"_s);
    Snap(u"settings-marine"_s);
    ui.Tap(u"changeApiButton"_s);
    ui.Wheel({200, 400}, -10);
    Snap(u"settings-developer"_s);
}

} // namespace
} // namespace Helvard::Testing
