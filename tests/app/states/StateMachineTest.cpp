#include "app/AppController.h"
#include "app/states/StateManager.h"
#include "app/views/StateActions.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace Helvard::States {
namespace {

using enum StateType;

/// Notes its steps: + enter, - exit, ! enable, ? disable.
class NotingState final : public State {
public:
    NotingState(StateType type, QStringList& steps) : State(type), m_steps(steps) {}

    void OnStateExit() override { m_steps << u'-' + ToString(); }
    void OnStateEnable() override { m_steps << u'!' + ToString(); }
    void OnStateDisable() override { m_steps << u'?' + ToString(); }

    void OnStateEnter() override
    {
        if (Type() == LogViewer)
            throw Failure(u"cannot enter"_s);
        m_steps << u'+' + ToString();
    }

private:
    QStringList& m_steps;
};

class StateMachineTest : public testing::Test, protected Testing::TestPlatform {
protected:
    StateMachineTest()
    {
        auto root = std::make_unique<RootState>();
        root->Add<NotingState>(Home, steps);
        root->Add<NotingState>(LogViewer, steps);
        auto& panel = root->Add<NotingState>(Design, steps).Add<NotingState>(EditPanel, steps);
        panel.Add<NotingState>(EditCeiling, steps);
        panel.Add<NotingState>(SelectWall, steps).Add<NotingState>(EditWall, steps);
        Connect(&app, &AppController::OnStateChange, &app, [this](StateType type) { changes.push_back(type); });
        app.CreateStateManager(std::move(root), Home);
    }

    QStringList steps;
    std::vector<StateType> changes;
    AppController app;
};

TEST_F(StateMachineTest, SwitchesThroughTheCommonAncestor)
{
    const std::tuple<StateType, StateType, bool, const char*> cases[] = {
        {EditWall, Home, false, "?EditWall -EditWall -SelectWall -EditPanel -Design +Home !Home"},
        {EditCeiling, Design, false, "?EditCeiling -EditCeiling -EditPanel !Design"},
        {Design, EditCeiling, false, "?Design +EditPanel +EditCeiling !EditCeiling"},
        {EditCeiling, EditWall, false, "?EditCeiling -EditCeiling +SelectWall +EditWall !EditWall"},
        {Home, Home, false, ""},
        {Home, Home, true, "+Home !Home"},
    };
    for (const auto& [from, to, force, expected] : cases) {
        app.SetState(from);
        steps.clear();
        app.SetState(to, force);
        EXPECT_EQ(steps.join(u' ').toStdString(), expected);
        EXPECT_EQ(app.PreviousState()->Type(), from);
    }
}

TEST_F(StateMachineTest, TheHistoryHoldsUserChoicesOnly)
{
    app.SetState(Design);
    app.SetState(EditCeiling, false, false);
    EXPECT_TRUE(app.IsStateEntered(Design) && app.IsStateEntered(Root));
    EXPECT_FALSE(app.IsStateEntered(SelectWall) || app.IsEnabledState(Design));

    app.SetPreviousUserState();
    app.SetPreviousUserState();
    EXPECT_EQ(changes, (std::vector{Design, EditCeiling, Home, Home}));
    EXPECT_EQ(app.PreviousState(), nullptr);
}

TEST_F(StateMachineTest, AFailedSwitchKeepsTheState)
{
    app.SetState(ArMain);
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Tried to set state ArMain which does not exist in hierarchy!"_s));
    EXPECT_EQ(changes, std::vector{ArMain});

    EXPECT_THROW(app.SetState(LogViewer), Failure);
    EXPECT_TRUE(app.IsEnabledState(Home));
    EXPECT_EQ(app.PreviousState(), nullptr);

    auto doubled = std::make_unique<RootState>();
    doubled->Add(Home).Add(Home);
    EXPECT_THROW(StateManager(std::move(doubled)), Failure);
}

TEST_F(StateMachineTest, ADelayedSwitchWaitsForTheEndOfTheFrame)
{
    Connect(&loop, &FrameLoop::Update, &app, [&] { app.SetStateDelayed(Design); });
    Connect(&loop, &FrameLoop::Render, &app, [&] { EXPECT_TRUE(app.IsEnabledState(Home)); });
    time.Step();
    EXPECT_TRUE(app.IsEnabledState(Design));
}

TEST_F(StateMachineTest, ASwitchActionTakesTheFirstPairWhoseParentIsEntered)
{
    UI::Actions::StateSwitchPair pair;
    pair.parentState = Design;
    pair.targetState = EditCeiling;
    UI::Actions::StateSwitchAction action;
    auto pairs = action.Pairs();
    pairs.append(&pairs, &pair);

    action.SetState();
    app.SetState(EditWall);
    action.SetState();
    EXPECT_EQ(changes, (std::vector{EditWall, EditCeiling}));
}

} // namespace
} // namespace Helvard::States
