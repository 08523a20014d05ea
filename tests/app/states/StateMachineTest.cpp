/*
 * Drives AppController through switches in a small tree of states and compares the exact order of
 * the calls that the states receive. Each state writes its calls to the shared Notes and throws
 * where a test asks for it. After a failed switch, the set of states noted as entered must match
 * the enabled state and its ancestors, so a state left over or left out shows up. The signals of
 * OnStateChange are collected apart from the steps, because a switch is announced even when it
 * then fails.
 */
#include "app/AppController.h"
#include "app/states/StateManager.h"
#include "app/views/StateActions.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <set>

namespace Helvard::States {
namespace {

using enum StateType;

/// What the states did: + enter, - exit, ! enable, ? disable. A step named in `failing` throws once it is noted.
struct Notes {
    // Holds the mark and the name of the state, such as "+Home", in the order of the calls.
    QStringList steps;
    QStringList failing;
    // Kept apart from the steps, so that tests can clear those without losing track of what is
    // entered.
    std::set<std::string> entered;
};

class NotingState final : public State {
public:
    NotingState(StateType type, Notes& notes) : State(type), m_notes(notes) {}

    void OnStateEnter() override { Note(u'+'); }
    void OnStateExit() override { Note(u'-'); }
    void OnStateEnable() override { Note(u'!'); }
    void OnStateDisable() override { Note(u'?'); }

private:
    // The step is noted before it throws. An enter that fails therefore counts as entered until an
    // exit follows, and an exit that fails counts as done.
    void Note(QChar mark)
    {
        const QString step = mark + ToString();
        m_notes.steps << step;
        if (mark == u'+')
            m_notes.entered.insert(ToString().toStdString());
        if (mark == u'-')
            m_notes.entered.erase(ToString().toStdString());
        if (m_notes.failing.contains(step))
            throw Failure(u"cannot "_s + step);
    }

    Notes& m_notes;
};

class StateMachineTest : public testing::Test, protected Testing::TestPlatform {
protected:
    StateMachineTest()
    {
        auto root = std::make_unique<RootState>();
        root->Add<NotingState>(Home, notes);
        root->Add<NotingState>(LogViewer, notes);
        // Add returns the new state, so a chained call goes one level deeper. Design holds
        // EditPanel, which holds EditCeiling and SelectWall, and SelectWall holds EditWall.
        auto& panel = root->Add<NotingState>(Design, notes).Add<NotingState>(EditPanel, notes);
        panel.Add<NotingState>(EditCeiling, notes);
        panel.Add<NotingState>(SelectWall, notes).Add<NotingState>(EditWall, notes);
        // Connected before the first state is set. The tests still expect no entry for Home, so
        // the start itself is not announced.
        Connect(&app, &AppController::OnStateChange, &app, [this](StateType type) { changes.push_back(type); });
        app.CreateStateManager(std::move(root), Home);
    }

    /// The enabled state and its ancestors below the root: what should be entered.
    std::set<std::string> EnteredByRecord() const
    {
        std::set<std::string> names;
        // The root is left out because it is no NotingState and notes nothing.
        for (const State* state = &app.CurrentState(); !state->IsRoot(); state = state->Parent())
            names.insert(state->ToString().toStdString());
        return names;
    }

    // Declared before app and so destroyed after it, since the states handed to app keep a
    // reference to the notes.
    Notes notes;
    QStringList& steps = notes.steps;
    std::vector<StateType> changes;
    AppController app;
};

TEST_F(StateMachineTest, SwitchesThroughTheCommonAncestor)
{
    // From EditCeiling to EditWall the common ancestor is EditPanel, which is neither left nor
    // entered again. A switch to an ancestor only enables it. A switch to the current state does
    // nothing unless it is forced, and then it enters and enables without a disable or exit
    // before.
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
        // This holds for Home to Home as well, so even a switch that runs no step gets a history
        // entry.
        EXPECT_EQ(app.PreviousState()->Type(), from);
    }
}

TEST_F(StateMachineTest, TheHistoryHoldsUserChoicesOnly)
{
    app.SetState(Design);
    // The last argument keeps this switch out of the history. The first return therefore goes to
    // Home and not to Design, and the second, with no entry left, goes to Home again.
    app.SetState(EditCeiling, false, false);
    EXPECT_TRUE(app.IsStateEntered(Design) && app.IsStateEntered(Root));
    EXPECT_FALSE(app.IsStateEntered(SelectWall) || app.IsEnabledState(Design));

    app.SetPreviousUserState();
    app.SetPreviousUserState();
    EXPECT_EQ(changes, (std::vector{Design, EditCeiling, Home, Home}));
    EXPECT_EQ(app.PreviousState(), nullptr);
}

TEST_F(StateMachineTest, UnknownAndDoubledTypesAreRefused)
{
    app.SetState(ArMain);
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Tried to set state ArMain which does not exist in hierarchy!"_s));
    // The signal comes although the switch is refused; the enabled state and the history stay as
    // they were.
    EXPECT_EQ(changes, std::vector{ArMain});
    EXPECT_TRUE(app.IsEnabledState(Home));
    EXPECT_EQ(app.PreviousState(), nullptr);

    auto doubled = std::make_unique<RootState>();
    doubled->Add(Home).Add(Home);
    EXPECT_THROW(StateManager(std::move(doubled)), Failure);
}

TEST_F(StateMachineTest, AStepThatThrowsLeavesOneStateEnteredAndEnabled)
{
    struct Case {
        StateType from;
        StateType to;
        QStringList failing;
        const char* failedSwitch;
        StateType after;
        const char* nextSwitch;
    };
    // A failed enter or exit is undone: states entered so far are exited and those left are
    // entered again. A failing disable stops the switch before anything has moved, while a failing
    // enable leaves the target in place, since it is already entered. In the last case the way
    // back fails too, at "+EditPanel", so EditPanel becomes the current state without an enable
    // step.
    const Case cases[] = {
        {Home,
         LogViewer,
         {u"+LogViewer"_s},
         "?Home -Home +LogViewer -LogViewer +Home !Home",
         Home,
         "?Home -Home +LogViewer !LogViewer"},
        {Home,
         EditCeiling,
         {u"+EditCeiling"_s},
         "?Home -Home +Design +EditPanel +EditCeiling -EditCeiling -EditPanel -Design +Home !Home",
         Home,
         "?Home -Home +LogViewer !LogViewer"},
        {EditWall,
         EditCeiling,
         {u"-SelectWall"_s},
         "?EditWall -EditWall -SelectWall +SelectWall +EditWall !EditWall",
         EditWall,
         "?EditWall -EditWall -SelectWall -EditPanel -Design +LogViewer !LogViewer"},
        {Home, Design, {u"?Home"_s}, "?Home", Home, "?Home -Home +LogViewer !LogViewer"},
        {Home, Design, {u"!Design"_s}, "?Home -Home +Design !Design", Design, "?Design -Design +LogViewer !LogViewer"},
        {EditWall,
         Home,
         {u"+Home"_s, u"+EditPanel"_s},
         "?EditWall -EditWall -SelectWall -EditPanel -Design +Home -Home +Design +EditPanel",
         EditPanel,
         "?EditPanel -EditPanel -Design +LogViewer !LogViewer"},
    };
    // Root stands for an empty history, so that both readings can be compared without a null
    // check.
    const auto previous = [&] { return app.PreviousState() ? app.PreviousState()->Type() : Root; };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.failedSwitch);
        app.SetState(test.from);
        // Read only after the switch to the starting state, which adds to the history itself.
        const StateType before = previous();
        steps.clear();
        changes.clear();
        notes.failing = test.failing;
        EXPECT_THROW(app.SetState(test.to), Failure);
        notes.failing.clear();

        EXPECT_EQ(steps.join(u' ').toStdString(), test.failedSwitch);
        EXPECT_TRUE(app.IsEnabledState(test.after));
        EXPECT_EQ(notes.entered, EnteredByRecord());
        EXPECT_EQ(previous(), test.after == test.to ? test.from : before) << "only a switch that stands is a choice";
        // Just the requested target is announced; going back after a failure sends no second
        // signal.
        EXPECT_EQ(changes, std::vector{test.to});

        steps.clear();
        // An ordinary switch after the failure shows that the states can still be left in the
        // right order.
        app.SetState(LogViewer);
        EXPECT_EQ(steps.join(u' ').toStdString(), test.nextSwitch);
        EXPECT_EQ(notes.entered, EnteredByRecord());
    }
}

TEST_F(StateMachineTest, AReturnThatFailsKeepsItsHistoryEntry)
{
    app.SetState(Design);
    steps.clear();
    // A failing enter is undone, so Design is current again and the entry for Home stays. Later
    // the enable fails, when Home is already entered, so the return counts and uses up the entry.
    notes.failing = {u"+Home"_s};
    EXPECT_THROW(app.SetPreviousUserState(), Failure);
    EXPECT_EQ(steps.join(u' ').toStdString(), "?Design -Design +Home -Home +Design !Design");
    EXPECT_EQ(app.PreviousState()->Type(), Home);

    notes.failing = {u"!Home"_s};
    EXPECT_THROW(app.SetPreviousUserState(), Failure);
    EXPECT_TRUE(app.IsEnabledState(Home));
    EXPECT_EQ(app.PreviousState(), nullptr) << "the return stood, so it is forgotten";
}

TEST_F(StateMachineTest, ADelayedSwitchWaitsForTheEndOfTheFrame)
{
    Connect(&loop, &FrameLoop::Update, &app, [&] { app.SetStateDelayed(Design); });
    // Fails if the switch is already made when the frame is rendered.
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
    // The list stores a pointer, and pair is declared before action so that it outlives it.
    pairs.append(&pairs, &pair);

    // Only Home is entered here, so no pair fits and nothing is announced. In EditWall, Design is
    // entered as an ancestor, and the same call leads to EditCeiling.
    action.SetState();
    app.SetState(EditWall);
    action.SetState();
    EXPECT_EQ(changes, (std::vector{EditWall, EditCeiling}));
}

} // namespace
} // namespace Helvard::States
