/*
 * Runs the real controllers for toasts, overlays, fades and network messages against a small scene
 * and checks what the user can see and touch. The fixture builds a state tree that starts in
 * Splash, then opens a white background, a row that can be tapped and the layers above it.
 * Controllers are called directly, and their effect is read from the layers, the log or the
 * application state. Several tests replace that scene with a single widget of their own.
 */
#include "app/AppController.h"
#include "app/services/NetworkUiMessageController.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "app/services/TransitionController.h"
#include "app/states/State.h"
#include "app/views/ViewController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "support/WidgetStage.h"
#include "ui/toolkit/overlays/BlackScreen.h"
#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"
#include "ui/toolkit/splash/ZelvorBarAnimation.h"
#include "ui/toolkit/toasts/GenericToast.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace Helvard::UI {
namespace {

using namespace Controllers;

class Notices : public testing::Test, protected Testing::WidgetStage {
protected:
    Notices()
    {
        // The tree is filled before it is moved into the app, which owns it from then on. It holds
        // the states that the tests switch to, among them GraphicsSettings, which a link opens.
        auto states = std::make_unique<States::State>(StateType::Root);
        for (const StateType type :
             {StateType::Splash, StateType::Home, StateType::VrEntry, StateType::GraphicsSettings})
            states->Add(type);
        app.CreateStateManager(std::move(states), StateType::Splash);
        Open(R"(Rectangle { anchors.fill: parent } CheckRow { objectName: "behind"; y: 400 }
                OverlayLayer {} ToastLayer {})");
    }

    // The body of a destructor runs before the members are destroyed, so the scene goes while the
    // controllers below still exist. Left to the base class, it would outlive them.
    ~Notices() override { root.reset(); }

    // Cards are found by object name, built from the message id, as in "NetworkError-toast".
    GenericToast& Card(MessageId id) const { return Get<GenericToast>(ToString(id) + u"-toast"_s); }

    // Declared first and therefore destroyed last, after the controllers that follow.
    AppController app;
    ViewController views{*window.contentItem(), store, {}};
    ToastController toasts;
    OverlayController overlays;
    TransitionController transitions;
    AssetDownloadManager downloads;
};

TEST_F(Notices, ToastsStackNewestFirstAndExpire)
{
    EXPECT_TRUE(toasts.ShowToast(MessageId::NetworkError));
    // A message that is already showing is turned down, and the return value says so.
    EXPECT_FALSE(toasts.ShowToast(MessageId::NetworkError));
    time.Advance(2);
    const qreal first = Card(MessageId::NetworkError).y();
    toasts.ShowToast(MessageId::CrmSent);
    ui.Settle();
    // The newer toast takes the top place and pushes the older one down by its own height and a
    // gap of 8.
    EXPECT_EQ(Card(MessageId::CrmSent).y(), first);
    EXPECT_EQ(Card(MessageId::NetworkError).y(), first + Card(MessageId::CrmSent).height() + 8);

    // The first toast has now been up for 5 seconds and is gone, the second for 3 and still there.
    // Once expired, the same message is accepted again.
    time.Advance(3);
    EXPECT_FALSE(Card(MessageId::NetworkError).isVisible());
    EXPECT_TRUE(Card(MessageId::CrmSent).isVisible());
    EXPECT_TRUE(toasts.ShowToast(MessageId::NetworkError));
}

TEST_F(Notices, AConfirmedToastCanComeBackWhileItFades)
{
    toasts.ShowToast(MessageId::GenericError);
    ui.Settle();
    ui.Tap(u"GenericError-toast/confirmButton"_s);
    // The card is still fading out, yet the message counts as gone and is accepted; the card has
    // to return to full opacity instead of finishing its fade.
    EXPECT_TRUE(toasts.ShowToast(MessageId::GenericError));
    time.Advance(1);
    EXPECT_TRUE(toasts.IsShowing(MessageId::GenericError));
    EXPECT_EQ(Card(MessageId::GenericError).opacity(), 1);
}

TEST_F(Notices, TheFrameRateWarningWaitsForItsLink)
{
    // The first text is markup itself, which shows that a translation is escaped before the link
    // made from the second text is appended.
    localization.Initialize(u"en"_s, R"({"translation": [{"key": "ui-mobile-low-performance-warning-1", "value": "<b>"},
        {"key": "ui-mobile-low-performance-warning-2", "value": "A link that is long enough"}]})",
                            false);
    toasts.ShowToast(MessageId::FrameRateWarning);
    // Longer than the 5 seconds after which the network toast above has expired; this one stays
    // until its link is followed, which also opens the settings.
    time.Advance(8);
    GenericToast& card = Card(MessageId::FrameRateWarning);
    EXPECT_TRUE(card.property("toastText").toString().startsWith(u"&lt;b&gt; <a"));

    ui.Tap(FindItem<RichTextInternalLinkOpener>(card));
    ui.Settle();
    EXPECT_TRUE(app.IsEnabledState(StateType::GraphicsSettings));
    EXPECT_FALSE(toasts.IsShowing(MessageId::FrameRateWarning));
}

TEST_F(Notices, ALongTranslationGrowsAToastToThreeLinesAndMovesTheOthers)
{
    toasts.ShowToast(MessageId::CrmSent);
    toasts.ShowToast(MessageId::GenericError);
    ui.Settle();
    // Repeats a phrase of five characters to 250, far more than fits. The height must stay below
    // 95, so the text is cut and not shown in full.
    localization.Initialize(u"zh_CN"_s,
                            R"({"translation": [{"key": "ui-mobile-generic-error", "value": ")" +
                                QByteArray("出了点问题").repeated(50) + R"("}]})",
                            false);
    // Brings the new text to the cards that are already open. The older toast below must then move
    // down by the new height.
    localization.UpdateUiElements();
    ui.Settle();
    const GenericToast& card = Card(MessageId::GenericError);
    EXPECT_THAT(card.height(), testing::AllOf(testing::Gt(70), testing::Lt(95)));
    EXPECT_EQ(Card(MessageId::CrmSent).y(), card.y() + card.height() + 8);
}

TEST_F(Notices, TheNetworkToastWaitsForAScreenWhereItCanBeRead)
{
    NetworkUiMessageController network;
    network.Initialize();
    // Scheduled while the app is in Splash. The prompt stays pending through VrEntry as well, and
    // entering Home shows it and clears the schedule.
    network.SchedulePrompt(u"no answer"_s);
    app.SetState(StateType::VrEntry);
    EXPECT_FALSE(toasts.IsShowing(MessageId::NetworkError));
    app.SetState(StateType::Home);
    EXPECT_TRUE(ui.Shows(u"NetworkError-toast"_s));
    EXPECT_FALSE(network.IsPromptScheduled());
}

TEST_F(Notices, AnOverlayBlocksTheScreenUntilItIsClosed)
{
    // Worked out once, so that the same spot is tapped with and without an overlay.
    const QPointF behind = ui.CentreOf(Get(u"behind"_s)) - QPointF(180, 0);
    for (const OverlayType type : {OverlayType::DesignViewTransition, OverlayType::GenericLoading}) {
        overlays.ToggleOverlay(type, true);
        ui.TapAt(behind);
        overlays.ToggleOverlay(type, false);
        EXPECT_FALSE(Get(u"behind"_s).property("isOn").toBool());
    }
    overlays.ToggleOverlay(OverlayType::GenericOK, true);
    ui.Tap(u"okButton"_s);
    // The tap that was swallowed twice now gets through, which also proves that the spot does hit
    // the row.
    ui.TapAt(behind);
    EXPECT_TRUE(Get(u"behind"_s).property("isOn").toBool());

    // A value without an overlay is logged as a problem and otherwise passed over.
    overlays.ToggleOverlay(static_cast<OverlayType>(7), true);
    EXPECT_THAT(log.Problems(), testing::ElementsAre(u"Unknown overlay call:7"_s));
}

TEST_F(Notices, ANewFadeGoesOnFromWhereTheLastOneStood)
{
    transitions.FadeToBlack();
    // Half of a one-second fade turns white 255 into about 128.
    time.Advance(0.5);
    EXPECT_NEAR(ColorOf(*root).red(), 128, 12);
    transitions.FadeToClear();
    // The way back starts at half black and again takes a second, so half of that remains after
    // 0.5: 255 * 0.75 is about 192. A start from full black would give 128, well outside the
    // tolerance.
    time.Advance(0.5);
    EXPECT_NEAR(ColorOf(*root).red(), 192, 12);
    time.Advance(0.6);
    EXPECT_FALSE(transitions.Fading());
    EXPECT_EQ(ColorOf(*root), QColor(Qt::white));
    EXPECT_TRUE(log.Has(LogLevel::Warning, u"Multiple fades"_s));
}

TEST_F(Notices, APromptHandsItsTargetToEveryAnswerAndStaysOpen)
{
    Open(R"(GenericConfirmationPrompt { option1Text: "Yes"; option2Text: "No" } FinishButton {})");
    auto& prompt = Get<GenericConfirmationPrompt>();
    std::vector<std::pair<QString, FinishButton*>> answers;
    Connect(&prompt, &GenericConfirmationPrompt::OnOption1Pressed, &prompt,
            [&](const QVariant& data, FinishButton* button) { answers.emplace_back(data.toString(), button); });
    // Kept as a raw pointer because the test deletes the button itself while the prompt is open.
    FinishButton* button = &Get<FinishButton>();
    EXPECT_FALSE(ui.Shows(u"Yes"_s));

    prompt.SetTargetParameters(u"OAK"_s, button);
    prompt.ShowPrompt();
    // No is tapped first and leaves the prompt open; just the first option is connected, so this
    // adds no answer.
    ui.Tap(u"No"_s);
    ui.Tap(u"Yes"_s);
    // The prompt has to notice that its target is gone: the next answer carries the same "OAK" but
    // a null button. The pointer stored with the first answer now dangles, so it is compared with
    // null and never followed.
    delete button;
    ui.Tap(u"Yes"_s);
    EXPECT_THAT(answers,
                testing::ElementsAre(testing::Pair(u"OAK"_s, testing::NotNull()), testing::Pair(u"OAK"_s, nullptr)));
    EXPECT_FALSE(ui.Shows(u"option3"_s));
    EXPECT_TRUE(log.Has(LogLevel::Log, u"Vibrating: Warning"_s));
}

TEST_F(Notices, ABlackScreenIgnoresASecondFade)
{
    Open("BlackScreen {}");
    QString ended;
    Get<BlackScreen>().FadeToBlack([&] { ended += u"black"_s; });
    // Comes while the first fade is running, so it is dropped together with its callback, and the
    // screen ends black.
    Get<BlackScreen>().FadeToScene([&] { ended += u"scene"_s; });
    time.Advance(1);
    EXPECT_EQ(ended, u"black"_s);
    EXPECT_EQ(ui.Screenshot().pixelColor(5, 5), QColor(Qt::black));
}

TEST_F(Notices, TheSplashBarReportsItsFirstRoundOnceForEachShowing)
{
    Open("ZelvorBarAnimation { active: false; frameCount: 4 }");
    auto& bar = Get<ZelvorBarAnimation>();
    const QSignalSpy rounds(&bar, &ZelvorBarAnimation::FirstRoundFinished);
    for (const int showing : {1, 2}) {
        bar.SetActive(true);
        // With four frames, two steps are too few and the third completes the round. Nine more
        // steps play further rounds without a signal; switching off and on arms it again.
        time.Step(2);
        EXPECT_EQ(rounds.size(), showing - 1);
        time.Step();
        EXPECT_EQ(rounds.size(), showing);
        time.Step(9);
        bar.SetActive(false);
    }
    EXPECT_EQ(rounds.size(), 2);
}

} // namespace
} // namespace Helvard::UI
