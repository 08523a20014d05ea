/*
 * Checks how links to designs are parsed and what the app does with them, from a request before
 * onboarding to a failure after a change of country. The Links tests run the whole loader against
 * a test back end: the receiver takes the link, the loader brings the products of its country, and
 * the design opens once its packages are there. A link that fails must leave the app at Home with
 * the products of Finland, which ExpectFailure checks each time.
 */
#include "content/links/DeepLink.h"
#include "content/ContentFixture.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "network/api/DesignRequests.h"

namespace Helvard::Testing {
namespace {

using Content::ParseDeepLink;
using Content::PredesignLink;
using Content::SharedDesignLink;
using Controllers::OverlayType;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

// The country is in lower case here, while the products and the preference use DEU; the link has
// to work all the same.
const QString EditLink = u"https://host/#/edit/deu/c/P100"_s;

TEST(DeepLink, IsToldByItsSegments)
{
    const QString twenty(20, u'x');
    // Segments are split before they are decoded, so "a%2Fb" stays one id. An edit link with a
    // single long segment is a shared design, and one with three is a predesign, even if its last
    // segment is just as long. The host does not count, upper and lower case differ, and a link of
    // no known pattern gives an empty result.
    const std::pair<QString, Content::DeepLink> cases[]{
        {u"https://host/#/share/abc"_s, SharedDesignLink{u"abc"_s}},
        {u"#/share/a%2Fb"_s, SharedDesignLink{u"a/b"_s}},
        {u"https://host/#/edit/FIN/home/"_s + twenty, PredesignLink{u"FIN"_s, u"home"_s, twenty}},
        {u"https://host/#/edit/1"_s + twenty, SharedDesignLink{u'1' + twenty}},
        {u"https://share/#/abc"_s, {}},
        {u"https://host/#/Share/abc"_s, {}},
        {u""_s, {}},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_TRUE(ParseDeepLink(link) == expected) << link.toStdString();
    // These start like a known link but have too few, too many or empty segments. They throw,
    // unlike unknown patterns.
    for (const QString& link : {u"https://host/#/edit/FIN/home"_s, u"https://host/#/share/"_s, u"#/share/abc/"_s,
                                u"https://host/#/edit/FIN/home/"_s, u"https://host/#/edit//home/P100"_s})
        EXPECT_THROW(ParseDeepLink(link), Failure) << link.toStdString();
}

class Links : public ContentFixture {
protected:
    /// Posts a design as another user's app would, and gives its link.
    QString Share(const QString& country, const QString& product)
    {
        // The picture path belongs to the sender's device, and the test of share links expects it
        // to be gone from the opened design.
        const auto design = Data::Design::FromJson(uR"({"id": "Lobby", "country": "%1", "product": "%2",
            "components": [{"component": "GLASS_C_PH"}], "imagePathPairs": [{"type": "Front", "path": "mine.png"}]})"_s
                                                       .arg(country, product)
                                                       .toUtf8());
        Networking::ShareDesignApiRequest request(*design);
        request.SendApiRequest();
        EXPECT_TRUE(rig->time.StepUntil([&] { return request.IsDone(); }));
        return request.ShareResponseUrl();
    }

    void StartAtHome()
    {
        rig->Onboard();
        ASSERT_TRUE(rig->Start());
    }

    /// Opens the edit link at start, with its model package held up by `fault`, and waits for the overlay of the wait.
    void OpenEditLinkWhoseDownloadWaits(const Fault& fault)
    {
        // Set before the launch, so that the fault is in place before the download can begin.
        backend.Inject(u"models_a"_s, fault);
        rig->Onboard();
        rig->receiver.Open(EditLink);
        rig->Launch();
        // A failed assertion ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(rig->time.StepUntil([&] { return rig->overlays.IsShown(OverlayType::DesignViewTransition); }, 30));
    }

    void ExpectFailure(const QString& link, LogLevel level, const QString& message)
    {
        SCOPED_TRACE(link.toStdString());
        // Several bad links give the same message, so an old one must not end the wait below.
        rig->log.Clear();
        rig->receiver.Open(link);
        // The message alone is not enough: the loader must be idle too, since a link to another
        // country loads other products and Finland has to be restored before the checks.
        EXPECT_TRUE(rig->time.StepUntil([&] { return rig->log.Has(level, message) && !rig->loader.IsLoading(); }, 30));
        EXPECT_TRUE(IsIn(StateType::Home));
        EXPECT_FALSE(rig->links.DeepLinkRequested());
        EXPECT_FALSE(rig->overlays.IsShown(OverlayType::GenericLoading));
        EXPECT_EQ(rig->preferences.GetString(u"current-country"_s), u"FIN");
        EXPECT_THAT(rig->ProductIds(), ElementsAre(u"a"_s, u"b"_s));
        EXPECT_EQ(rig->store.AvailableProducts().size(), 2U);
    }
};

TEST_F(Links, AShareLinkWaitsForTheStartUpAndOpensItsDesignInItsCountry)
{
    const QString link = Share(u"DEU"_s, u"c"_s);
    rig->Onboard();
    rig->receiver.Open(link);
    // The second link comes while the first still waits for the launch. It is refused with a
    // logged problem, and the first one opens.
    rig->receiver.Open(EditLink);
    rig->Launch();
    ASSERT_TRUE(Reaches(StateType::Design));

    const Data::DesignPtr design = rig->store.CurrentDesign();
    EXPECT_EQ(design->id, u"Lobby");
    EXPECT_TRUE(design->isCustomDesign);
    // The shared JSON names no extra features, so they have to be filled in on the way to the
    // opened design.
    EXPECT_THAT(design->extraFeatures, ElementsAre(u"FULL-SCENIC-CAR"_s));
    EXPECT_THAT(design->imagePathPairs, IsEmpty());
    EXPECT_EQ(rig->store.SelectedProduct()->id, u"c");
    EXPECT_EQ(rig->preferences.GetString(u"current-country"_s), u"DEU");
    EXPECT_THAT(rig->log.Problems(), ElementsAre(u"Already accessing previous deep link"_s));
}

TEST_F(Links, AnEditLinkOpensACopyOfThePredesign)
{
    StartAtHome();
    rig->receiver.Open(EditLink);
    ASSERT_TRUE(Reaches(StateType::Design));

    ASSERT_EQ(rig->store.SelectedProduct()->id, u"c");
    EXPECT_EQ(rig->store.CurrentDesign()->carShape, u"WIDE");
    // Changes the opened design only. The predesign in the catalogue must keep OAK, or the next
    // use of it would start from this edit.
    rig->store.CurrentDesign()->components.at(0)->finish = u"STEEL"_s;
    EXPECT_EQ(rig->store.SelectedProduct()->FindDesign(u"calm"_s)->components.at(0)->finish, u"OAK");
}

TEST_F(Links, TheDesignIsShownOnlyOnceTheDownloadsHaveFinished)
{
    ASSERT_NO_FATAL_FAILURE(OpenEditLinkWhoseDownloadWaits(Fault::Delay(60s)));
    rig->time.Step(10);
    EXPECT_TRUE(IsIn(StateType::Home));

    // With the fault gone the download can finish, and Design opens without another request from
    // the user.
    backend.ClearFaults();
    EXPECT_TRUE(Reaches(StateType::Design));
}

TEST_F(Links, AShareLinkWhosePackageWillNotComeWaitsWhereTheUserCanGoBack)
{
    backend.Inject(u"models_a"_s, Fault::Fail(503));
    const QString link = Share(u"FIN"_s, u"a"_s);
    rig->Onboard();
    rig->Launch();
    rig->receiver.Open(link);

    // Waits for both at once: the transition overlay, which offers the way back, and the end of
    // the loading overlay. The design is already the current one although its package is missing.
    EXPECT_TRUE(rig->time.StepUntil(
        [&] {
            return rig->overlays.IsShown(OverlayType::DesignViewTransition) &&
                   !rig->overlays.IsShown(OverlayType::GenericLoading);
        },
        60));
    EXPECT_EQ(rig->store.CurrentDesign()->id, u"Lobby");
}

TEST_F(Links, OneWhoseWaitForTheDownloadsIsLeftOpensNothingWhenTheyHaveFinished)
{
    // A short delay, because here the download has to finish within the test.
    ASSERT_NO_FATAL_FAILURE(OpenEditLinkWhoseDownloadWaits(Fault::Delay(3s)));

    // What the overlay's way back does.
    rig->overlays.ToggleOverlay(OverlayType::DesignViewTransition, false);
    ASSERT_TRUE(rig->time.StepUntil([&] { return rig->downloads.DownloadSizeLeft() <= 0; }, 30));
    // Goes on after the downloads have finished, so that a design opened late would be noticed.
    rig->time.Step(10);
    EXPECT_TRUE(IsIn(StateType::Home));
}

TEST_F(Links, OneThatComesBeforeOnboardingOpensAfterIt)
{
    rig->receiver.Open(EditLink);
    ASSERT_TRUE(rig->Start());
    rig->time.Advance(1);
    ASSERT_TRUE(IsIn(StateType::OnboardingMarineMode));

    rig->Onboard();
    rig->app.SetState(StateType::Splash);
    // Loads Finland, but the waiting link names Germany. The products must end up as b and c, the
    // German range, with Design open.
    rig->loader.LoadProducts(StateType::OnboardingLegal, StateType::Home, u"Finland"_s);
    ASSERT_TRUE(Reaches(StateType::Design));
    EXPECT_FALSE(rig->loader.IsLoading()) << "Nothing is left that would go to Home";
    EXPECT_THAT(rig->ProductIds(), ElementsAre(u"b"_s, u"c"_s));
}

TEST_F(Links, OneThatComesBeforeOnboardingOpensAfterItWhereverTheUserHasGoneMeanwhile)
{
    rig->receiver.Open(EditLink);
    ASSERT_TRUE(rig->Start());
    rig->time.Advance(1);

    rig->Onboard();
    // Only the run asks for the languages, so it ends well after the reload.
    backend.Inject(u"/languages/"_s, Fault::Delay(2s));
    rig->app.SetState(StateType::Splash);
    rig->loader.LoadProducts(StateType::OnboardingLegal, StateType::Home, u"Finland"_s);
    ASSERT_TRUE(Reaches(StateType::Home));
    rig->app.SetState(StateType::Design);
    // The app is already in Design, so reaching that state would prove nothing. The log shows that
    // the link is still followed from there.
    EXPECT_TRUE(rig->time.StepUntil(
        [&] { return rig->log.Has(LogLevel::Log, u"Getting predesign from share link: deu, c, P100"_s); }, 30));
}

TEST_F(Links, BadOnesAreLoggedAndLeaveTheAppUsable)
{
    StartAtHome();
    const QString unreadable = u"Error trying to access share design: "_s;
    // The links fail ever later: in the parser, at the country, at the product, at the design, and
    // then at the shared data itself.
    ExpectFailure(u"nonsense"_s, LogLevel::Warning, u"Unknown deep link pattern: nonsense"_s);
    ExpectFailure(u"https://host/#/edit/FIN/a"_s, LogLevel::Error, u"Failed to open deep link "_s);
    ExpectFailure(u"https://host/#/edit/XXX/a/P100"_s, LogLevel::Error, u"Deep link failed with predesign: "_s);
    ExpectFailure(u"https://host/#/edit/FIN/c/P100"_s, LogLevel::Error, u"No matching product c for Finland"_s);
    ExpectFailure(u"https://host/#/edit/FIN/a/P999"_s, LogLevel::Error, u"No matching design in a for P999"_s);
    ExpectFailure(u"https://host/#/share/unknown"_s, LogLevel::Error, unreadable);
    ExpectFailure(Share(u"XXX"_s, u"a"_s), LogLevel::Error, unreadable);
    // The replies are no JSON, JSON that is no object, and an object whose fields have the wrong
    // types. All must end in the same logged error.
    for (const char* garbage : {"<html>", "[]", R"({"components": [null, 7], "country": {}})"}) {
        backend.Inject(u"/garbage"_s, Fault::Replace(garbage), 1);
        ExpectFailure(u"https://host/#/share/garbage"_s, LogLevel::Error, unreadable);
    }
    // Finland offers a and b, Germany b and c, so each product here exists but not in the country
    // of its link. For Germany the products are switched and must be switched back.
    ExpectFailure(Share(u"FIN"_s, u"c"_s), LogLevel::Error, u"c not available for Finland. Options: a, b"_s);
    ExpectFailure(Share(u"DEU"_s, u"a"_s), LogLevel::Error, u"a not available for Germany. Options: b, c"_s);
    EXPECT_TRUE(rig->toasts.IsShowing(MessageId::ProductUnavailable));
    ExpectFailure(u"https://host/#/edit/DEU/a/P100"_s, LogLevel::Error, u"No matching product a for Germany"_s);
    ExpectFailure(u"https://host/#/edit/DEU/c/P999"_s, LogLevel::Error, u"No matching design in c for P999"_s);
    EXPECT_TRUE(rig->toasts.IsShowing(MessageId::DesignUnavailable));
    // France offers too few products, so the reload fails.
    ExpectFailure(Share(u"FRA"_s, u"a"_s), LogLevel::Error, u"France offers fewer than two products"_s);
    ExpectFailure(u"https://host/#/edit/marine/a/P100"_s, LogLevel::Error, u"No matching country marine"_s);

    // A good link at the end shows that none of the failures left a request behind that would
    // block the next one.
    rig->receiver.Open(Share(u"FIN"_s, u"a"_s));
    EXPECT_TRUE(Reaches(StateType::Design));
}

} // namespace
} // namespace Helvard::Testing
