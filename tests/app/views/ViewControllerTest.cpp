/*
 * Shows small QML screens in a test window and checks which of them ViewController puts on top
 * when states change, when the user taps or presses Back, and when a screen cannot be set up. The
 * states decide which view is shown: a tap sets Design through a StateAction, and Back returns
 * through the history of AppController.
 */
#include "app/views/ViewController.h"
#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "app/states/State.h"
#include "app/views/InputController.h"
#include "data/store/DataStore.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace Helvard::UI {
namespace {

class TestView : public ViewBehaviour {
    Q_OBJECT

public:
    void BackButtonPressed() override { AppController::Instance().SetPreviousUserState(); }

    void Initialize(Data::IDataContext&) override
    {
        // The object name follows from the name given to Compile, split into words: ARBrokenView
        // becomes "AR Broken View".
        if (objectName() == u"AR Broken View")
            throw Failure(u"no data"_s);
        ++initializations;
    }

    int initializations = 0;
};

class ViewControllerTest : public testing::Test, protected Testing::TestWindow {
protected:
    ViewControllerTest()
    {
        // The type must be registered before Compile is called, because the screen imports Probes.
        qmlRegisterType<TestView>("Probes", 1, 0, "TestView");
        const QByteArray screen = R"(import QtQuick; import Probes; import Helvard.App
            TestView { StateAction { id: open; stateType: StateType.Design }
                Flickable { objectName: "list"; anchors.fill: parent; contentHeight: 2000
                    Text { text: qsTrId("open"); MouseArea { anchors.fill: parent; onClicked: open.SetState() } } } })";
        // The two bad entries, one without a component and one whose view throws, come before the
        // good ones. Stopping at the first problem would thus keep Home and Design from working.
        views.emplace(*container, data,
                      std::vector<ViewReference>{{StateType::Settings, nullptr},
                                                 {StateType::ArMain, Compile(screen, u"ARBrokenView"_s)},
                                                 {StateType::Home, Compile(screen, u"HomeView"_s)},
                                                 {StateType::Design, Compile(screen, u"LocalDesignView"_s)}});
        views->Initialize();

        auto root = std::make_unique<States::RootState>();
        root->Add(StateType::Home);
        root->Add(StateType::Design);
        app.CreateStateManager(std::move(root), StateType::Home);
    }

    AppController app;
    Controllers::InputController input;
    Controllers::LocalizationController localization;
    Data::DataStore data;
    std::unique_ptr<QQuickItem> container = Show("import QtQuick; Item {}");
    // Declared last and so destroyed first, before the container and the data it was built with.
    std::optional<ViewController> views;
};

TEST_F(ViewControllerTest, ATranslatedScreenIsTappedAndTheBackKeyReturnsToItsTop)
{
    localization.Initialize(u"de"_s, R"({"translation":[{"key":"open","value":"Öffnen"}]})", false);
    localization.UpdateUiElements();
    // Taken before the switch and used after the return, so the view has to survive while it is
    // hidden.
    QQuickItem& list = ui.Find(u"Home View/list"_s);

    ui.Tap(u"Öffnen"_s);
    EXPECT_TRUE(ui.Shows(u"Local Design View"_s));
    EXPECT_FALSE(ui.Shows(u"Home View"_s));
    // Scrolls the list of the hidden Home screen, so that the offset of 0 after the return must
    // come from a reset.
    SetScrollOffset(list, 500);

    ui.PressBack();
    EXPECT_EQ(views->CurrentView(), &ui.Find(u"Home View"_s));
    EXPECT_EQ(ScrollOffset(list), 0);
}

TEST_F(ViewControllerTest, OneBadScreenDoesNotHoldUpTheOthers)
{
    views->InitializeViews();
    // Settings has no view and is left out, so the broken view is at index 0 of the views although
    // its entry is the second.
    EXPECT_EQ(log.Problems(),
              (QStringList{u"Invalid view prefab assignment for Settings at index 0"_s,
                           u"Failed to initialize viewbehaviour AR Broken View on index 0 (no data)"_s}));
    EXPECT_EQ(FindItem<TestView>(*container, u"Home View"_s).initializations, 1);
}

TEST_F(ViewControllerTest, HidingAScreenTakesOnlyThatScreenOffTheStack)
{
    views->DisableView(StateType::Design);
    EXPECT_TRUE(log.Has(LogLevel::Warning, u"not on top of the stack"_s));
    EXPECT_EQ(views->CurrentView(), views->GetViewByStateType(StateType::Home));

    // Home is already on top. Enabling it again must not stack it twice, or the single disable
    // that follows would leave one behind.
    views->EnableView(StateType::Home);
    views->DisableView(StateType::Home);
    EXPECT_EQ(views->CurrentView(), nullptr);

    // Drops the earlier warning, so that only the Back press is judged. With no view on the stack
    // it is just logged.
    log.Clear();
    ui.PressBack();
    EXPECT_EQ(log.Messages(LogLevel::Log), QStringList{u"Native back button press"_s});
    EXPECT_TRUE(log.Problems().isEmpty());
}

} // namespace
} // namespace Helvard::UI

#include "ViewControllerTest.moc"
