/*
 * Compares the states in the app's two state trees with the screens that the app loads, in both
 * directions. The trees are gathered into one set of types, the screens into a map from type to
 * file name. A state must either have a screen or be listed as screenless, and a screen must
 * belong to a state of one of the trees. The suite runs twice, with different settings for the
 * wall and cop editors.
 */
#include "shell/states/ScreenRegistry.h"
#include "shell/states/StateTree.h"
#include "shell/states/XrStates.h"
#include "support/Printers.h"
#include "support/TestWindow.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Helvard::Testing {
namespace {

using enum StateType;

/// The states that only join others or stand for a step without a page of its own. The product gallery belongs to
/// a flow that no road of the app reaches.
const std::set<StateType> Screenless{Root, ProductGallery, DesignGallery, XrDesign};

// The set absorbs a type that occurs more than once, within a tree or across both.
void CollectTypes(const States::State& state, std::set<StateType>& types)
{
    types.insert(state.Type());
    for (const auto& child : state.Children())
        CollectTypes(*child, types);
}

std::set<StateType> StatesOfBothTrees()
{
    std::set<StateType> types;
    CollectTypes(*States::MakeApplicationTree(), types);
    CollectTypes(*States::MakeXrTree(), types);
    return types;
}

/// The file name of the screen that each state shows.
std::map<StateType, QString> ScreensOf(const std::vector<UI::ViewReference>& screens)
{
    std::map<StateType, QString> names;
    for (const UI::ViewReference& screen : screens) {
        // The map keeps one file for each state, so a second screen has to be noticed before it
        // overwrites the first.
        EXPECT_FALSE(names.contains(screen.stateType)) << States::ToString(screen.stateType).toStdString();
        names[screen.stateType] = screen.viewPrefab->url().fileName();
    }
    return names;
}

struct EditorChoice {
    QByteArray settings;
    QString wallEditor;
    QString copEditor;
};

class StateScreens : public testing::TestWithParam<EditorChoice> {};

TEST_P(StateScreens, EveryStateOfBothTreesThatHasAScreenHasExactlyOne)
{
    TestWindow platform(UI::Window::PhoneSize, GetParam().settings);
    const std::map<StateType, QString> screens = ScreensOf(Shell::LoadScreens(platform.window));

    // The two sides must differ for each state: a listed state that has a screen fails just as an
    // unlisted state without one does.
    for (const StateType state : StatesOfBothTrees())
        EXPECT_EQ(screens.contains(state), !Screenless.contains(state)) << States::ToString(state).toStdString();
    for (const auto& [state, file] : screens)
        EXPECT_TRUE(StatesOfBothTrees().contains(state)) << file.toStdString() << " belongs to no state";

    EXPECT_EQ(screens.at(EditWall), GetParam().wallEditor + u".qml"_s);
    EXPECT_EQ(screens.at(EditCopComponent), GetParam().copEditor + u".qml"_s);
    // Two states may share one screen file; what must be unique is the state, not the file name.
    EXPECT_EQ(screens.at(ContactZelvorDesign), screens.at(ContactZelvorState));
}

INSTANTIATE_TEST_SUITE_P(Editors, StateScreens,
                         testing::Values(EditorChoice{"{}", u"WallEditDropdownPanelView"_s,
                                                      u"CopEditExpanderPanelView"_s},
                                         EditorChoice{R"({"editors": {"wall": "tabbed", "cop": "classic"}})",
                                                      u"WallEditPanelView"_s, u"CopEditPanelView"_s}),
                         [](const auto& info) { return info.index == 0 ? "ByDefault" : "TheOthers"; });

} // namespace
} // namespace Helvard::Testing
