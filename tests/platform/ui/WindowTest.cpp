/*
 * Loads small QML scenes into a test window, acts on them through the window's driver or with raw
 * mouse events, and checks what widgets and input make of it. Time moves only when a test steps or
 * advances it, so hooks, gestures and animations can be checked frame by frame. The fixture
 * records the touches of each frame, skipping those without a finger, so an index into the record
 * counts touched frames and not all frames.
 */
#include "ProbeWidget.h"
#include "platform/device/System.h"
#include "platform/ui/Items.h"
#include "platform/ui/Screen.h"
#include "support/TestWindow.h"

#include <QTest>
#include <gtest/gtest.h>

namespace Helvard::UI {
namespace {

using Testing::ProbeWidget;

class WindowTest : public testing::Test, protected Testing::TestWindow {
protected:
    WindowTest()
    {
        // Has to come before a scene is loaded that imports Probes.
        qmlRegisterType<ProbeWidget>("Probes", 1, 0, "Probe");
        Connect(&loop, &FrameLoop::Update, &window, [this] {
            if (!Input::Instance().Touches().empty())
                frames.push_back(Input::Instance().Touches());
        });
    }

    /// The fingers of each frame that had any.
    std::vector<std::vector<Touch>> frames;
};

TEST_F(WindowTest, WidgetHooksFollowItsVisibility)
{
    const auto root = Show("import QtQuick; import Probes; Item { visible: false; Probe {} }");
    auto& probe = FindItem<ProbeWidget>(*root);
    // Under a hidden parent the widget gets neither show nor start, although it is active itself.
    EXPECT_TRUE(probe.hooks.isEmpty());
    EXPECT_TRUE(probe.IsActive());

    root->setVisible(true);
    time.Step(2);
    EXPECT_TRUE(probe.routine.IsRunning());
    probe.SetActive(false);
    // Hiding ends the routine at once, without waiting for the next frame.
    EXPECT_FALSE(probe.routine.IsRunning());
    time.Step();
    probe.SetActive(true);
    time.Step();
    // Two frames give show, start and two updates. The frame spent inactive adds no update, and
    // start does not come a second time.
    EXPECT_EQ(probe.hooks.join(u' '), u"show start update update hide show update"_s);
}

TEST_F(WindowTest, AnExceptionInAPressHandlerIsLoggedAndQmlGoesOn)
{
    const auto root = Show(R"(import QtQuick; import Probes
        Probe { id: probe; property int presses
                MouseArea { objectName: "area"; anchors.fill: parent; onClicked: { probe.Fail(); ++probe.presses } } })");
    ui.Tap(u"area"_s);
    ui.Tap(u"area"_s);
    // The increment stands after the call that throws, so a count of 2 shows that each handler ran
    // on to its end.
    EXPECT_EQ(root->property("presses"), 2);
    EXPECT_EQ(log.Messages(LogLevel::Exception), QStringList(2, u"in a press handler"_s));
}

TEST_F(WindowTest, FingersKnowTheirMovementAndWhetherTheyCameDownOnTheUi)
{
    const auto root = Show("import QtQuick; Item { MouseArea { width: 390; height: 100 } }");
    // Two steps take the first finger down by 100, so 50 per frame, between one frame for the
    // touch and one for the release: four in all. It starts on the MouseArea and ends below it at
    // y 150, yet still counts as over the UI, because the place where it came down decides.
    ui.DragTwo({50, 50, 50, 150}, {200, 400, 260, 400}, 2);

    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].at(1).phase, TouchPhase::Began);
    EXPECT_EQ(frames[1].at(0).deltaPosition, QPointF(0, 50));
    EXPECT_EQ(frames[2].at(1).position, QPointF(260, 400));
    EXPECT_EQ(frames[3].at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(frames[3].at(0).overUi);
    EXPECT_FALSE(frames[3].at(1).overUi);
}

TEST_F(WindowTest, TheMouseIsAFingerAndTheWheelAPinch)
{
    const auto root = Show("import QtQuick; Item {}");
    // The right button makes no finger: the two frames below belong to the left click alone.
    QTest::mouseClick(&window, Qt::RightButton, {}, {20, 30});
    QTest::mouseClick(&window, Qt::LeftButton, {}, {20, 30});
    time.Step(3);
    ASSERT_EQ(frames.size(), 2u) << "A click within one frame still begins and ends";
    EXPECT_EQ(frames[0].at(0).position, QPointF(20, 30));
    EXPECT_EQ(frames[1].at(0).phase, TouchPhase::Ended);

    frames.clear();
    ui.Wheel({200, 400}, 2);
    ASSERT_EQ(frames.size(), 3u);
    // Turning the wheel forward spreads the fingers: the first goes left, the second right.
    EXPECT_LT(frames[1].at(0).deltaPosition.x(), 0);
    EXPECT_GT(frames[1].at(1).deltaPosition.x(), 0);

    // Many notches at once move the fingers as far as the notches one by one, without letting them meet.
    frames.clear();
    ui.Wheel({200, 400}, -20);
    time.Step(10);
    qreal moved = 0;
    for (const std::vector<Touch>& frame : frames) {
        ASSERT_EQ(frame.size(), 2u);
        EXPECT_LT(frame[0].position.x(), frame[1].position.x());
        moved += frame[0].deltaPosition.x();
    }
    // Each notch moves a finger by 7, so 20 notches add up to 140, however many frames they are
    // spread over.
    EXPECT_EQ(moved, 20 * 7);
}

TEST_F(WindowTest, TheDriverScrollsTypesAndRefusesWhatAUserCouldNotPress)
{
    // The second MouseArea is declared later and lies on top of "covered", so a press there would
    // reach the wrong item. "outside" is beyond the window's edge.
    const auto root = Show(R"(import QtQuick
        Flickable { contentHeight: 3000; property alias typed: field.text
            MouseArea { objectName: "covered"; width: 50; height: 50 }
            MouseArea { width: 100; height: 100 }
            MouseArea { objectName: "outside"; x: 500; width: 50; height: 50 }
            TextInput { id: field; objectName: "field"; y: 2000; width: 200; height: 40 } })");
    EXPECT_THROW(ui.Tap(u"covered"_s), Failure);
    EXPECT_THROW(ui.Tap(u"outside"_s), Failure);

    ui.Drag({200, 700}, {200, 300});
    // Less than the 400 that the finger travels, since a Flickable follows only after a drag
    // threshold.
    EXPECT_GT(root->property("contentY").toReal(), 250);
    // The field lies at y 2000, so it has to be scrolled into view before it can be pressed.
    ui.Tap(u"field"_s);
    ui.Type(u"Bär 1"_s);
    EXPECT_EQ(root->property("typed"), u"Bär 1"_s);
}

TEST_F(WindowTest, AnimationsRunOnTheVirtualClock)
{
    const auto root = Show("import QtQuick; Item { Behavior on x { NumberAnimation { duration: 10000 } } }");
    root->setProperty("x", 200);
    time.Advance(5);
    // The animation is linear: 5 of 10 seconds cover 100 of 200. The tolerance allows for the time
    // at which its frames fall.
    EXPECT_NEAR(root->x(), 100, 2);
}

TEST_F(WindowTest, TabletsAreLargeAndNotSlim)
{
    // The last size has many pixels but sides of 2400 to 1080, more than 2 to 1, and so counts as
    // a phone.
    for (const auto& [size, tablet] :
         {std::pair{Window::PhoneSize, false}, {Window::TabletSize, true}, {{2400, 1080}, false}}) {
        window.resize(size);
        EXPECT_EQ(MobileDeviceType::IsTablet(), tablet) << size.width();
    }
}

TEST_F(WindowTest, OnlyWebAddressesAreOpened)
{
    // The last address has the right scheme but names no host.
    for (const QString& address : {u"file:///etc/passwd"_s, u"javascript:alert(1)"_s, u"/bin/sh"_s, u"http:"_s})
        EXPECT_FALSE(Device::OpenWebAddress(address));
    EXPECT_EQ(log.Problems().filter(u"not a web address"_s).size(), 4);
}

} // namespace
} // namespace Helvard::UI
