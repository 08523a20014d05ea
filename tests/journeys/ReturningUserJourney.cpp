/*
 * Starts the app for a user whose products and content are already on the device, while the back
 * end is stopped, sends rubbish or sends lists too scant to use. FirstRun fills the data folder
 * with the lists of Germany and the United States and ends at home in Germany. The tests then
 * break the back end, start again or change the country, and check that saved data carries the app
 * and that bad answers neither replace it nor move the user. The data folder and the preferences
 * are what one start hands to the next.
 */
#include "CarEditing.h"
#include "support/DesignSteps.h"
#include "support/FirstSteps.h"

#include "app/services/ToastController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/startup/SplashController.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using Controllers::SplashController;
using testing::ElementsAre;

/// How the back end lets down the second start.
struct Outage {
    // Also becomes the last part of the test's name, for which gtest accepts only letters, digits
    // and underscores.
    const char* name;
    /// Spoils every answer; without one, the back end is stopped.
    std::optional<Fault> fault;
};

// gtest finds this through the argument's namespace, so it has to stay beside Outage. Without it,
// a failure would print the raw bytes of the struct.
void PrintTo(const Outage& outage, std::ostream* out)
{
    *out << outage.name;
}

/// A user who has been here before, and whose products and content are on the device.
class ReturningUser : public CarEditing {
protected:
    /// Onboards in Germany, opens a design, visits the United States, and comes back.
    void FirstRun()
    {
        Start();
        Onboard(ui, u"en"_s, u"Germany"_s);
        WaitForHome(ui);
        OpenAndEditDesign();
        ui.Tap(u"designView/backButton"_s);
        ui.Tap(u"leavePrompt/exit"_s);
        WaitForState(StateType::Home);
        // The visit is what puts the American list on the device. The second change makes Germany
        // the current country again, so that the tests start from there.
        ChangeCountry(u"region-NA"_s, u"United States"_s);
        ChangeCountry(u"region-EU"_s, u"Germany"_s);
        ui.PressBack();
        WaitForHome(ui);
    }

    void OpenAndEditDesign()
    {
        ui.Tap(u"newBuildingEntry"_s);
        ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"tide"_s);
        ui.Tap(u"WIDE"_s);
        ui.Tap(u"startButton"_s);
        WaitForState(StateType::Design);
        WaitForCar();
        OpenFromEditMenu(ui, u"doors"_s);
        ui.Tap(u"doorFinishes/ST2 button"_s);
        // Picking a finish must reach the design itself and not just the list. The full choice is
        // printed on failure, as only its end is compared.
        EXPECT_TRUE(Choice(u"TYP_DOOR_A"_s).endsWith(u":ST2")) << Choice(u"TYP_DOOR_A"_s).toStdString();
        CloseEditors(ui);
    }

    /// From the settings, and back to them. True when the products of the country are loaded.
    bool ChangeCountry(const QString& region, const QString& country)
    {
        // Calls can follow each other: after a successful change the settings are already open,
        // and their button on the home screen is skipped.
        if (CurrentState() != StateType::Settings)
            ui.Tap(u"settingsButton"_s);
        ui.Tap(u"locationButton"_s);
        // Names are case-sensitive here: a region's item ends in "button", a country's in
        // "Button".
        ui.Tap(region + u" button"_s);
        ui.Tap(country + u" Button"_s);
        ui.Tap(u"nextButton"_s);
        // The state is read only after loading has ended, since that is when it tells success from
        // failure: a refused country leaves the app on the country screen.
        ui.WaitUntil("the products", [] { return !SplashController::Instance().IsLoading(); });
        return CurrentState() == StateType::Settings;
    }

    /// Of the market, role and country rows.
    QString Location() const { return ui.Find(u"settings/locationButton"_s).property("value").toString(); }

    /// Waits for the toast, and puts it away.
    void ExpectToast(const QString& id)
    {
        const QString toast = id + u"-toast"_s;
        ui.WaitFor(toast);
        ui.Tap(toast + u"/confirmButton"_s);
        // Waiting for the toast to go keeps a later ExpectToast with the same id from being met by
        // this one.
        ui.WaitUntil("the toast's end", [&] { return !ui.Shows(toast); });
    }

    /// Of the country screen's list.
    bool Marked(const QString& country) const { return IsOn(country + u" Button"_s); }

    /// The country's product list as the device holds it.
    std::optional<QByteArray> SavedList(const QString& country) const
    {
        // Empty when the country has no file, as the tests use for Japan, whose list would be
        // Products/Japan.json.
        return Files::Read(options.dataFolder + u"/Products/"_s + country + u".json"_s);
    }
};

/// ... and starts without a back end.
class ReturningUserJourney : public ReturningUser, public testing::WithParamInterface<Outage> {
protected:
    void StartWithoutBackEnd()
    {
        // The back end is spoiled or stopped before Start, so that even the first request of the
        // start-up fails. The empty target makes the fault apply to every address.
        if (GetParam().fault)
            backend.Inject({}, *GetParam().fault);
        else
            backend.Stop();
        Start();
        WaitForState(StateType::Home);
        // The home screen can be there while loading still goes on, so both are awaited.
        ui.WaitUntil("the start-up", [] { return !SplashController::Instance().IsLoading(); });
    }
};

// Offers answers for these two in turn. In Germany the first is on offer and the second is not,
// giving true, false; in the United States it is the other way round.
const QStringList Europe{u"altavo-500"_s, u"altavo-500-ena"_s};

TEST_P(ReturningUserJourney, ReachesHomeWithTheSavedRangeAndEditsADesign)
{
    FirstRun();
    StartWithoutBackEnd();
    ExpectToast(u"NetworkError"_s);
    // The saved lists stand in for the back end, so the user hears of the network only, not of
    // missing data.
    EXPECT_FALSE(Controllers::ToastController::Instance().IsShowing(MessageId::BackendDataUnavailable));
    EXPECT_THAT(Offers(Europe), ElementsAre(true, false));
    OpenAndEditDesign();
}

TEST_P(ReturningUserJourney, AShipyardReachesHomeAndEditsAShipsCar)
{
    // Run once with the back end up and once without it, so that the second opening has to make do
    // with what the first left on the device.
    const auto openShipsCar = [this] {
        ui.Tap(u"marineEntry"_s);
        ChoosePredesign(ui, u"marine-altavo-700"_s, u"nordic"_s, u"tide"_s);
        ui.Tap(u"startButton"_s);
        WaitForState(StateType::Design);
        WaitForCar();
    };
    Start();
    OnboardForMarine(ui);
    openShipsCar();
    ui.Tap(u"designView/backButton"_s);
    ui.Tap(u"leavePrompt/exit"_s);
    WaitForState(StateType::Home);

    StartWithoutBackEnd();
    ExpectToast(u"NetworkError"_s);
    openShipsCar();
    OpenFromEditMenu(ui, u"doors"_s);
    ui.Tap(u"doorFinishes/ST2 button"_s);
    EXPECT_TRUE(Choice(u"TYP_DOOR_A"_s).endsWith(u":ST2")) << Choice(u"TYP_DOOR_A"_s).toStdString();
}

TEST_P(ReturningUserJourney, MovesOnlyToACountryWhoseListIsOnTheDevice)
{
    FirstRun();
    StartWithoutBackEnd();
    ExpectToast(u"NetworkError"_s);

    // Its list came with the first run.
    ASSERT_TRUE(ChangeCountry(u"region-NA"_s, u"United States"_s));
    // The change succeeds from the saved list, yet the user is still told that the network failed.
    ExpectToast(u"NetworkError"_s);
    EXPECT_EQ(Location(), u"United States");
    ui.PressBack();
    WaitForState(StateType::Home);
    EXPECT_THAT(Offers(Europe), ElementsAre(false, true));

    // Its list never reached the device.
    EXPECT_FALSE(ChangeCountry(u"region-AS-OC"_s, u"Japan"_s));
    // A refused country keeps the user on the country screen with nothing marked for Japan, and
    // the two steps back below lead to settings that still name the United States.
    EXPECT_EQ(CurrentState(), StateType::OnboardingCountry);
    EXPECT_FALSE(Marked(u"Japan"_s));
    ExpectToast(u"BackendDataUnavailable"_s);
    // A stopped back end has also failed the connection test of the reload.
    if (ui.Shows(u"NetworkError-toast"_s))
        ExpectToast(u"NetworkError"_s);
    ui.PressBack();
    ui.PressBack();
    WaitForState(StateType::Settings);
    EXPECT_EQ(Location(), u"United States");
    ui.PressBack();
    WaitForState(StateType::Home);
    EXPECT_THAT(Offers(Europe), ElementsAre(false, true));
    EXPECT_EQ(Data::DataStore::Instance().SelectedCountry()->name, u"United States");
    // The preference holds the three-letter code, while the store and the settings row give the
    // name. All three must have stayed with the same country.
    EXPECT_EQ(Preferences::Instance().GetString(u"current-country"_s), u"USA");
}

TEST_F(ReturningUser, ALoneOrEmptyListOfTheBackEndNeitherStandsForTheCountryNorReplacesItsSavedOne)
{
    FirstRun();
    const auto savedAmerican = SavedList(u"United States"_s);
    // Without this, two empty optionals would count as equal further down, and the comparison
    // would prove nothing.
    ASSERT_TRUE(savedAmerican);

    // Japan's list has never reached the device, and Germany's range must not stand in for it.
    const std::pair<const char*, QByteArray> scantLists[]{
        {"empty", R"({"products": []})"},
        {"names only", R"({"products": ["n-altavo", "n-brenvo"]})"},
        {"one product", R"({"products": [{"id": "n-altavo", "url": "/n-altavo.json"}]})"},
    };
    // All three are valid JSON, so it takes a look at the products themselves to refuse them. Each
    // pass must leave Germany in force and no file for Japan, and then returns to the settings for
    // the next.
    for (const auto& [name, list] : scantLists) {
        SCOPED_TRACE(name);
        backend.Inject(u"/frontline/Japan"_s, Fault::Replace(list));
        EXPECT_FALSE(ChangeCountry(u"region-AS-OC"_s, u"Japan"_s));
        EXPECT_EQ(CurrentState(), StateType::OnboardingCountry);
        EXPECT_FALSE(Marked(u"Japan"_s));
        EXPECT_EQ(Preferences::Instance().GetString(u"current-country"_s), u"DEU");
        EXPECT_FALSE(SavedList(u"Japan"_s));
        ExpectToast(u"BackendDataUnavailable"_s);
        ui.PressBack();
        ui.PressBack();
        WaitForState(StateType::Settings);
        EXPECT_EQ(Location(), u"Germany");
        backend.ClearFaults();
    }
    ui.PressBack();
    WaitForState(StateType::Home);
    EXPECT_THAT(Offers(Europe), ElementsAre(true, false));

    // The list that the first run saved stands in, and stays.
    backend.Inject(u"/frontline/United%20States"_s, Fault::Replace(R"({"products": []})"));
    ASSERT_TRUE(ChangeCountry(u"region-NA"_s, u"United States"_s));
    EXPECT_EQ(Location(), u"United States");
    // Byte for byte the list of the first run: the empty answer was not written over it.
    EXPECT_EQ(SavedList(u"United States"_s), savedAmerican);
    // A saved list exists, so this is only a network error. Japan and Canada have none, and get
    // the toast about unavailable data.
    ExpectToast(u"NetworkError"_s);
    ui.PressBack();
    WaitForState(StateType::Home);
    EXPECT_THAT(Offers(Europe), ElementsAre(false, true));

    // A failure beside the country in force leaves that one marked.
    backend.Inject(u"/frontline/Canada"_s, Fault::Replace(R"({"products": []})"));
    EXPECT_FALSE(ChangeCountry(u"region-NA"_s, u"Canada"_s));
    EXPECT_FALSE(Marked(u"Canada"_s));
    EXPECT_TRUE(Marked(u"United States"_s));
    ExpectToast(u"BackendDataUnavailable"_s);
    ui.PressBack();
    ui.PressBack();
    WaitForState(StateType::Settings);
    EXPECT_EQ(Location(), u"United States");
    EXPECT_EQ(Preferences::Instance().GetString(u"current-country"_s), u"USA");
}

TEST_F(ReturningUser, AListOfRolesWhoseEntriesAreNoneIsNeitherSavedNorUsed)
{
    Start();
    Onboard(ui, u"en"_s, u"Germany"_s);
    WaitForHome(ui);
    const auto savedRoles = Files::Read(options.dataFolder + u"/roles.json"_s);
    ASSERT_TRUE(savedRoles);

    // A well-formed array with one object in it, so only the missing fields of its entry give it
    // away as no list of roles.
    backend.Inject(u"/roles"_s, Fault::Replace(R"([{"error": "busy"}])"));
    Start();
    WaitForState(StateType::Home);
    ui.WaitUntil("the start-up", [] { return !SplashController::Instance().IsLoading(); });
    // The file must still be the one of the first start, and the store must have been filled from
    // good roles, whose ids are not empty.
    EXPECT_EQ(Files::Read(options.dataFolder + u"/roles.json"_s), savedRoles);
    EXPECT_FALSE(Data::DataStore::Instance().Roles().empty());
    EXPECT_FALSE(Data::DataStore::Instance().Roles().front().id.isEmpty());
}

// The one without a fault makes StartWithoutBackEnd stop the back end; the others leave it
// answering, with an HTML page or with broken-off data.
const Outage Outages[]{
    {"Stopped", std::nullopt},
    {"ErrorPage", Fault::Replace("<html><body>Service unavailable</body></html>")},
    {"CutShort", Fault::CutShort()},
};

// Runs each of the three TEST_P tests once per outage, nine in all, with names that end in
// /Stopped, /ErrorPage or /CutShort. The TEST_F tests on the base fixture run once.
INSTANTIATE_TEST_SUITE_P(BackEnd, ReturningUserJourney, testing::ValuesIn(Outages),
                         [](const auto& outage) { return outage.param.name; });

} // namespace
} // namespace Helvard::Testing
