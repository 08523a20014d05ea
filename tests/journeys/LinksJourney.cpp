/*
 * Opens edit links in the running app from the home screen, from a design and during another
 * link's reload, and checks where the user ends up. Each case looks at the state and the toast,
 * and several also at the preferences on disk, because a refused link must leave no trace there.
 * Faults in the back end swap or delay a country's product list to bring about the failures and
 * the overlap.
 */
#include "Journey.h"
#include "support/FirstSteps.h"

#include "app/services/OverlayController.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const QString Host = u"https://helvard.example/#/"_s;

class LinksJourney : public Journey {
protected:
    /// What the data folder holds, not what the app has in memory.
    QJsonObject StoredPreferences() const
    {
        const auto text = Files::Read(options.dataFolder + u"/preferences.json"_s);
        // A file that cannot be read counts as an empty object, so a country that was never stored
        // reads as an empty string.
        return QJsonDocument::fromJson(text.value_or("{}")).object();
    }
    QString StoredCountry() const { return StoredPreferences().value(u"current-country"_s).toString(); }

    static QString SelectedProduct()
    {
        const Data::ProductPtr product = Data::DataStore::Instance().SelectedProduct();
        return product ? product->id : QString();
    }

    /// Waits for the toast, and puts it away.
    void ExpectToast(const QString& id, const QString& text)
    {
        const QString toast = id + u"-toast"_s;
        ui.WaitFor(toast);
        EXPECT_TRUE(ui.Shows(toast + u'/' + text));
        ui.Tap(toast + u"/confirmButton"_s);
        // Waiting for the end matters when the same toast is expected twice in a row: the second
        // wait could otherwise be met by the first toast.
        ui.WaitUntil("the toast's end", [&] { return !ui.Shows(toast); });
    }

    /// The country's product list as the sample serves it, but for its first product.
    static QByteArray ListOfOne(const QString& country)
    {
        const auto text = Files::Read(SampleFolder() + u"/lists/"_s + country + u".json"_s);
        QJsonObject list = QJsonDocument::fromJson(text.value_or("{}")).object();
        // Only the products are replaced; the other keys of the list stay as the sample has them.
        list[u"products"_s] = QJsonArray{list.value(u"products"_s).toArray().first()};
        return QJsonDocument(list).toJson();
    }
};

const std::pair NoProduct{u"ProductUnavailable"_s, u"The product of this design is not available."_s};
const std::pair NoDesign{u"DesignUnavailable"_s, u"The design of this link is not available."_s};

TEST_F(LinksJourney, AShipyardOpensTheLinksOfItsMarketAndIsToldOfOthers)
{
    Start();
    OnboardForMarine(ui);
    WaitForHome(ui);

    OpenLink(Host + u"edit/marine/marine-altavo-700/N103"_s);
    WaitForState(StateType::Design);
    WaitForCar();
    EXPECT_EQ(SelectedProduct(), u"marine-altavo-700");
    EXPECT_EQ(CurrentDesign().baselineId, u"tide");

    // A link for a country, opened by a user in marine mode. The leave prompt comes first, and
    // after the refusal the user is at home, not back in the design.
    OpenLink(Host + u"edit/FIN/altavo-500/N101"_s);
    ui.Tap(u"leavePrompt/exit"_s);
    ExpectToast(NoProduct.first, NoProduct.second);
    EXPECT_EQ(CurrentState(), StateType::Home);
    EXPECT_EQ(StoredPreferences().value(u"marine-mode"_s).toInt(), 1);
    // The country of the refused link was not stored, and marine mode is still on.
    EXPECT_EQ(StoredCountry(), QString());
    EXPECT_TRUE(ui.Shows(u"marineEntry"_s));
}

TEST_F(LinksJourney, ALinkThatFailsLeavesTheCountryAndTheProductsAsTheyWere)
{
    StartAtHome();
    const QStringList products{u"altavo-500"_s, u"altavo-500-ena"_s};
    // The starting point for all later checks: Finland offers the first product and not the
    // second.
    ASSERT_THAT(Offers(products), ElementsAre(true, false));

    // The United States offer only one product, before their list has reached the device, and then neither.
    backend.Inject(u"/frontline/United%20States"_s, Fault::Replace(ListOfOne(u"United States"_s)));
    OpenLink(Host + u"edit/USA/altavo-500-ena/N101"_s);
    ExpectToast(NoProduct.first, NoProduct.second);
    EXPECT_EQ(StoredCountry(), u"FIN");
    EXPECT_THAT(Offers(products), ElementsAre(true, false));
    // With the sample's own list served again, the two links fail at different points: the first
    // for its product, the second for its design, as X999 is not found.
    backend.ClearFaults();
    for (const auto& [link, toast] : {std::pair{u"edit/USA/altavo-500/N101"_s, NoProduct},
                                      std::pair{u"edit/USA/altavo-500-ena/X999"_s, NoDesign}}) {
        SCOPED_TRACE(link.toStdString());
        OpenLink(Host + link);
        ExpectToast(toast.first, toast.second);
        EXPECT_EQ(CurrentState(), StateType::Home);
        EXPECT_EQ(StoredCountry(), u"FIN");
        EXPECT_THAT(Offers(products), ElementsAre(true, false));
    }

    // A new run reads the data folder afresh, so a country or list wrongly kept there would show
    // now.
    Restart();
    EXPECT_EQ(CurrentState(), StateType::Home);
    EXPECT_THAT(Offers(products), ElementsAre(true, false));
}

TEST_F(LinksJourney, ALinkWhileEditingAsksWithTheLeavePromptFirst)
{
    StartAtHome();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    ui.Tap(u"designView/editButton"_s);
    ui.Settle();

    OpenLink(Host + u"edit/FIN/altavo-500/U204"_s);
    ui.WaitFor(u"leavePrompt"_s);
    EXPECT_EQ(CurrentState(), StateType::Design);
    ui.Tap(u"leavePrompt/dismiss"_s);
    ui.Settle();
    // Gives a dismissed link time to act after all. Without this, a late change would go unseen.
    // The design must still be `fjord`, from N101, and not `works`, from U204.
    time.Advance(5);
    EXPECT_EQ(CurrentState(), StateType::Design);
    EXPECT_EQ(CurrentDesign().baselineId, u"fjord");

    // The plain prompt, asked for by the user, goes home as ever.
    OpenLink(Host + u"edit/FIN/altavo-500/U204"_s);
    ui.WaitFor(u"leavePrompt"_s);
    // The first press puts away the prompt of the link, the second asks for the plain one. Leaving
    // by that one must not bring back the link that was turned down.
    ui.PressBack();
    ui.Settle();
    ui.PressBack();
    ui.Tap(u"leavePrompt/exit"_s);
    WaitForState(StateType::Home);
    time.Advance(5);
    EXPECT_EQ(CurrentState(), StateType::Home);

    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    OpenLink(Host + u"edit/FIN/altavo-500/U204"_s);
    // This time the prompt is accepted, and the link leads on to its own design.
    ui.Tap(u"leavePrompt/exit"_s);
    WaitForState(StateType::Design);
    WaitForCar();
    EXPECT_EQ(CurrentDesign().baselineId, u"works");
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(LinksJourney, ASecondEditLinkDuringTheReloadOfTheFirstIsRefused)
{
    StartAtHome();
    // Holds back the list of the first link's country, so that its reload lasts long enough for a
    // second link to arrive.
    backend.Inject(u"/frontline/Germany"_s, Fault::Delay(60s));
    OpenLink(Host + u"edit/DEU/altavo-500/U204"_s);
    // The second link has to come during the reload, not before it, or it would not meet the
    // refusal.
    ui.WaitUntil("the reload", [] {
        return Controllers::OverlayController::Instance().IsShown(Controllers::OverlayType::GenericLoading);
    });

    OpenLink(Host + u"edit/USA/altavo-500-ena/N101"_s);
    // The refusal is awaited in the log before the delay is lifted, so the first link cannot
    // finish too early.
    ui.WaitUntil("the refusal", [&] { return log.Has(LogLevel::Error, u"Already accessing previous deep link"_s); });
    backend.ClearFaults();
    WaitForState(StateType::Design);
    WaitForCar();
    time.Advance(5);

    EXPECT_EQ(CurrentState(), StateType::Design);
    EXPECT_EQ(SelectedProduct(), u"altavo-500");
    EXPECT_EQ(CurrentDesign().baselineId, u"works");
    EXPECT_EQ(StoredCountry(), u"DEU");
    // The second link was turned down before it asked for the list of its country.
    EXPECT_THAT(backend.Exchanges(u"/frontline/United"_s), IsEmpty());
    // Exactly one problem is allowed, the refusal itself; any further one fails the test.
    EXPECT_THAT(log.Problems(), ElementsAre(u"Already accessing previous deep link"_s));
}

} // namespace
} // namespace Helvard::Testing
