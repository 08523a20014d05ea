#include "CarEditing.h"
#include "data/constants/ComponentTypes.h"

#include <gmock/gmock.h>

namespace Helvard::States {

inline void PrintTo(StateType state, std::ostream* out)
{
    *out << ToString(state).toStdString();
}

} // namespace Helvard::States

namespace Helvard::Testing {
namespace {

using testing::IsEmpty;

/// A way from the car to an editor.
struct Way {
    const char* name;
    /// A part to tap on the car first; empty to start from the edit button.
    QString tappedPart;
    QStringList controls;
    /// The screen that the way ends on.
    QString screen;
};

const QString Edit = u"designView/editButton"_s;

class BackKeyJourney : public CarEditing {
protected:
    void TearDown() override { EXPECT_THAT(log.Problems(), IsEmpty()); }

    /// Takes the way from the car; the states passed through, the car's first.
    std::vector<StateType> Take(const Way& way)
    {
        std::vector<StateType> passed{CurrentState()};
        if (!way.tappedPart.isEmpty()) {
            TapOnCar(way.tappedPart);
            passed.push_back(CurrentState());
        }
        for (const QString& control : way.controls) {
            Press(control);
            ui.Settle();
            passed.push_back(CurrentState());
        }
        return passed;
    }

    /// Presses the back key until the car is reached, or more often than any way is long; the state after each press.
    std::vector<StateType> BackToTheCar()
    {
        std::vector<StateType> states;
        while (CurrentState() != StateType::Design && states.size() < 10) {
            ui.PressBack();
            ui.Settle();
            states.push_back(CurrentState());
        }
        return states;
    }

    /// The states that the way passed through before `end` of them, newest first: where back should lead.
    static std::vector<StateType> Retraced(const std::vector<StateType>& passed, std::size_t end)
    {
        return {std::make_reverse_iterator(passed.begin() + static_cast<std::ptrdiff_t>(end)), passed.rend()};
    }

    /// Leaves the way's screen by its arrow, then the rest by the back key, and then opens the way again and leaves it
    /// by the back key alone. Each press leads to the screen that the user came from.
    void LeaveBothWays(const Way& way)
    {
        SCOPED_TRACE(way.name);
        ASSERT_EQ(CurrentState(), StateType::Design);
        std::vector<StateType> passed = Take(way);
        ASSERT_TRUE(ui.Shows(way.screen));
        const std::size_t opened = passed.size() - 1;

        ui.Tap(way.screen + u"/backButton"_s);
        ui.Settle();
        EXPECT_EQ(CurrentState(), passed[opened - 1]) << "the arrow leads where the editor was opened from";
        EXPECT_EQ(BackToTheCar(), Retraced(passed, opened - 1));
        EXPECT_FALSE(ui.Shows(way.screen));

        // On the car the back key asks before leaving it; nothing that was closed opens again.
        ui.PressBack();
        ui.Settle();
        EXPECT_EQ(CurrentState(), StateType::Design);
        EXPECT_TRUE(ui.Shows(u"leavePrompt"_s));
        ui.PressBack();
        ui.Settle();
        EXPECT_FALSE(ui.Shows(u"leavePrompt"_s));

        passed = Take(way);
        const std::vector<StateType> back = BackToTheCar();
        EXPECT_LE(back.size(), opened);
        EXPECT_EQ(back, Retraced(passed, opened));
    }
};

TEST_F(BackKeyJourney, EveryEditorIsLeftTheWayItWasOpenedByTheArrowAndByTheBackKey)
{
    using namespace DataConstants::ComponentType;
    const QString accessories = u"editMenu/accessoriesButton"_s;
    const std::vector<Way> ways{
        {"walls by the picker", {}, {Edit, u"editMenu/wallsButton"_s, u"dWallButton"_s}, u"wallEditor"_s},
        {"walls by the car", WallD, {}, u"wallEditor"_s},
        {"the wall picker", {}, {Edit, u"editMenu/wallsButton"_s}, u"wallPicker"_s},
        {"ceiling", {}, {Edit, u"editMenu/ceilingButton"_s}, u"ceilingEditor"_s},
        {"floor", {}, {Edit, u"editMenu/floorButton"_s}, u"floorEditor"_s},
        {"floor mixer", {}, {Edit, u"editMenu/floorButton"_s, u"floorEditor/footerMixerButton"_s}, u"floorMixer"_s},
        {"cop", {}, {Edit, u"editMenu/copButton"_s}, u"copEditor"_s},
        {"doors", {}, {Edit, u"editMenu/doorsButton"_s}, u"doorPanel"_s},
        {"accessories", {}, {Edit, accessories}, u"accessoryMenu"_s},
        {"handrails", {}, {Edit, accessories, u"accessoryMenu/handrailsButton"_s}, u"handrailEditor"_s},
        {"mirrors", {}, {Edit, accessories, u"accessoryMenu/mirrorsButton"_s}, u"mirrorPanel"_s},
        {"skirting", {}, {Edit, accessories, u"accessoryMenu/skirtingButton"_s}, u"skirtingEditor"_s},
        {"media screen", {}, {Edit, accessories, u"accessoryMenu/screensButton"_s}, u"screenEditor"_s},
        {"the edit menu", {}, {Edit}, u"editMenu"_s},
    };
    Open(u"altavo-500"_s, u"C301"_s);
    for (const Way& way : ways)
        LeaveBothWays(way);
}

TEST_F(BackKeyJourney, AWallEditorWithoutAPickerIsLeftForTheMenu)
{
    Open(u"brenvo"_s, u"N101"_s);
    LeaveBothWays({"walls", {}, {Edit, u"editMenu/wallsButton"_s}, u"wallEditor"_s});
}

} // namespace
} // namespace Helvard::Testing
