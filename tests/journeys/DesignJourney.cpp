/*
 * Drives the design view by taps, a drag and the back key, and then compares the design's data,
 * the car built from it and the log. A test starts the app, opens a predesign by product and
 * sapId, and from there mostly goes through the edit menu. Backend faults and changed rules are in
 * place before the start that is to meet them. The design's data can be read right after a tap,
 * while the built car is read only after a wait or a settled screen. The log gathers over a whole
 * test, so the loops that look for a message of their own round clear it first.
 */
#include "Journey.h"
#include "support/DesignSteps.h"
#include "support/FirstSteps.h"

#include "app/services/ToastController.h"
#include "data/constants/ComponentTypes.h"
#include "data/definitions/MeshDefinition.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraController.h"
#include "scene/visualization/VisualizationObject.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Helvard::Testing {
namespace {

using namespace DataConstants::ComponentType;
using testing::AnyOf;
using testing::Each;
using testing::IsEmpty;
using testing::Property;
using testing::StartsWith;

// A finish can be read in two places: FinishOf asks the design, BuiltFinishOf asks the mesh in the
// scene. The two may differ until the car has been rebuilt.
class DesignJourney : public Journey {
protected:
    // Fixed to one product. Tests that need another one, or several in a row, call StartAtHome and
    // OpenPredesign themselves.
    void StartWith(const QString& sapId)
    {
        StartAtHome();
        OpenPredesign(u"altavo-500"_s, sapId);
    }

    QString FinishOf(const QString& type) const { return CurrentDesign().GetFinishOfComponentType(type); }

    /// The finish of the part of that type in the car as it was last built; empty without one.
    static QString BuiltFinishOf(const QString& type)
    {
        const auto* part = SceneManager::Instance().GetVisualOfType(type);
        return part ? part->MeshDefinition()->Finish() : QString();
    }

    // Joins component and positions, so one comparison covers both: MR1 at position C gives
    // "MR1@C", and a second position would follow after a comma. Without a mirror the result is
    // empty.
    QString MirrorId() const
    {
        const auto mirror = CurrentDesign().TryGetComponentOfType(Mirror);
        return mirror ? mirror->component + u'@' + mirror->positions.join(u',') : QString();
    }
};

TEST_F(DesignJourney, WithoutAnyRulesADesignOpensAndCanBeEdited)
{
    // The first start, with nothing saved from an earlier one.
    backend.Inject(u"rules_"_s, Fault::Fail(503));
    // The fault already stands, so this start gets no rules. Nothing is remembered either, which
    // is why onboarding and the choice of a predesign are gone through by hand.
    Start();
    Onboard(ui);
    ui.Tap(u"newBuildingEntry"_s);
    ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"fjord"_s);
    ui.Tap(u"startButton"_s);
    WaitForState(StateType::Design);
    WaitForCar();

    OpenFromEditMenu(ui, u"doors"_s);
    ui.Tap(u"doorFinishes/ST3 button"_s);
    EXPECT_EQ(FinishOf(DoorA), u"ST3"_s);
    CloseEditors(ui);
    WaitForCar();

    // Missing rules are a matter for the log alone: the user stays in the design and sees no
    // general error.
    EXPECT_EQ(CurrentState(), StateType::Design);
    EXPECT_FALSE(Controllers::ToastController::Instance().IsShowing(MessageId::GenericError));
    EXPECT_TRUE(log.Has(LogLevel::Error, u"No rules are loaded for altavo-500, so its accessoriesEdit rule"_s));
    // What the rules could not answer is all that went wrong.
    EXPECT_THAT(log.Problems(),
                Each(Property(&QString::toStdString,
                              AnyOf(StartsWith("Could not find local instance for "),
                                    StartsWith("Failed to load rules for "), StartsWith("No rules are loaded for ")))));
}

TEST_F(DesignJourney, ARulesFileAnsweredWithSomethingElseLeavesTheSavedOneInUse)
{
    StartAtHome();
    const QString saved = options.dataFolder + u"/Rules/rules_R21.1.json"_s;
    // The bytes are kept from before the first bad answer, as the measure for each later round.
    const std::optional<QByteArray> good = Files::Read(saved);
    ASSERT_TRUE(good);
    // What is left after the erasing is still a well-formed rules object, so of the answers below
    // it comes closest to a real one.
    auto yesNoOnly = nlohmann::ordered_json::parse(good->toStdString());
    for (const char* listRule : {"laminateLists", "wallPanels", "signalizationPositions", "handrails", "bufferRails",
                                 "accessoriesEdit", "signalizationCopDisplays", "buttonOptions"})
        yesNoOnly.erase(listRule);

    // Each answered with status 200, and the last start is offline.
    const std::vector<std::optional<QByteArray>> answers{"{}", R"({"error": "maintenance"})", R"([{"ceilings": true}])",
                                                         QByteArray::fromStdString(yesNoOnly.dump()), std::nullopt};
    // The old fault goes before the new one is set, and the log is cleared before the restart, so
    // "Loaded 2 rulesets" can only come from this round's start.
    for (const std::optional<QByteArray>& answer : answers) {
        // Labels a failure with the start of the answer, as the checks are the same in each round.
        const std::string what = answer ? answer->left(30).toStdString() : "offline";
        backend.ClearFaults();
        backend.Inject(u"rules_"_s, answer ? Fault::Replace(*answer) : Fault::Fail(503));
        log.Clear();
        Restart();
        OpenPredesign(u"altavo-500"_s, u"N101"_s);

        EXPECT_EQ(CurrentState(), StateType::Design) << what;
        EXPECT_FALSE(Controllers::ToastController::Instance().IsShowing(MessageId::GenericError)) << what;
        EXPECT_TRUE(log.Has(LogLevel::Log, u"Loaded 2 rulesets"_s)) << what;
        // Both sides are optionals, so a file that can no longer be read fails here just as
        // changed bytes do.
        EXPECT_EQ(Files::Read(saved), good) << what;
    }
}

TEST_F(DesignJourney, ADragTurnsTheCar)
{
    StartWith(u"N101"_s);
    // The view must be at rest before the yaw and the picture are taken, or a movement still under
    // way could pass for the effect of the drag.
    ui.Settle();
    const float yaw = Controllers::CameraController::Instance().TargetAngles().x();
    const QImage before = ui.Screenshot();

    // Goes 140 to the right at an unchanged height, so the yaw is the angle to look at.
    ui.Drag({120, 420}, {260, 420});
    ui.Settle();

    // Only a change is asked for, not its direction or size. The picture shows that the new angle
    // is also drawn.
    EXPECT_NE(Controllers::CameraController::Instance().TargetAngles().x(), yaw);
    EXPECT_NE(ui.Screenshot(), before);
    EXPECT_EQ(CurrentState(), StateType::Design);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(DesignJourney, WithoutACameraTheArButtonFadesAsEveryControlThatCannotBeUsed)
{
    StartWith(u"N101"_s);
    QQuickItem& ar = ui.Find(u"designView/arButton"_s);
    ASSERT_FALSE(ar.property("available").toBool());
    EXPECT_TRUE(ui.Shows(u"designView/arButton"_s));
    // Measured against a button that can be used: if that one has opacity 1, this one may have 0.5
    // at most.
    EXPECT_LE(ar.opacity(), ui.Find(u"designView/editButton"_s).opacity() / 2);
    Snap(u"design-without-camera"_s);
}

// The frame's finish is that of WallA. Each pick is checked on both parts, so one that spills over
// to the other is noticed.
TEST_F(DesignJourney, TheDoorAndItsFrameTakeTheirOwnFinishes)
{
    StartWith(u"N101"_s);
    OpenFromEditMenu(ui, u"doors"_s);
    EXPECT_FALSE(ui.Shows(u"editMenu/wallsButton"_s));

    ui.Tap(u"doorFinishes/ST3 button"_s);
    EXPECT_EQ(FinishOf(DoorA), u"ST3"_s);
    EXPECT_EQ(FinishOf(WallA), u"F"_s);
    ui.Tap(u"frameFinishes/ST2 button"_s);
    EXPECT_EQ(FinishOf(DoorA), u"ST3"_s);
    EXPECT_EQ(FinishOf(WallA), u"ST2"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

// The counterpart of the test before: this product shows no frame picker, and the pick for the
// door reaches WallA too.
TEST_F(DesignJourney, ALockedFrameFollowsTheDoor)
{
    StartAtHome();
    OpenPredesign(u"home"_s, u"N101"_s);
    OpenFromEditMenu(ui, u"doors"_s);

    EXPECT_FALSE(ui.Shows(u"frameFinishes"_s));
    ui.Tap(u"doorFinishes/ST3 button"_s);
    EXPECT_EQ(FinishOf(WallA), u"ST3"_s);
}

// Makes three visits to the same panel. The first fills the pickers, the second has no doors and
// must show nothing of the first, and the third has no WallA to pass a finish on to.
TEST_F(DesignJourney, TheDoorPanelOffersNothingOfAnEarlierVisitAndAlwaysRebuildsTheCar)
{
    StartAtHome();
    OpenPredesign(u"home"_s, u"N101"_s);
    OpenFromEditMenu(ui, u"doors"_s);
    EXPECT_TRUE(ui.Shows(u"doorFinishes/ST3 button"_s));
    CloseEditors(ui);

    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    const QString frame = FinishOf(WallA);
    // Only the doors go, WallA stays. The frame's finish is noted beforehand because merely
    // opening the panel must not change it.
    for (const QString& door : DoorComponentTypes)
        CurrentDesign().RemoveComponentsOfType(door);
    OpenFromEditMenu(ui, u"doors"_s);
    ui.Settle();
    EXPECT_FALSE(ui.Shows(u"doorFinishes/ST3 button"_s));
    EXPECT_FALSE(ui.Shows(u"frameFinishes"_s));
    EXPECT_EQ(FinishOf(WallA), frame);
    CloseEditors(ui);

    // Without a front wall a door pick still reaches the car, also where the frame would follow the door.
    OpenPredesign(u"home"_s, u"N101"_s);
    CurrentDesign().RemoveComponentsOfType(WallA);
    OpenFromEditMenu(ui, u"doors"_s);
    // If the door were built in ST3 already, the check after the tap would pass without any
    // rebuild.
    ASSERT_NE(BuiltFinishOf(DoorA), u"ST3"_s);
    ui.Tap(u"doorFinishes/ST3 button"_s);
    WaitForCar();
    EXPECT_EQ(FinishOf(DoorA), u"ST3"_s);
    EXPECT_EQ(BuiltFinishOf(DoorA), u"ST3"_s);
    EXPECT_FALSE(log.Has(LogLevel::Exception, u""_s));
}

TEST_F(DesignJourney, ThePickerIsEmptiedWhenTheRulesAllowNoDoorFinish)
{
    // The added condition is false where DOOR is "2L", and in an "and" that makes the whole rule
    // false, whatever the other part says.
    ChangeRule("doorFinishes", uR"({"and": [{"!=": [{"var": "DOOR"}, "2L"]}, %1]})"_s);
    StartWith(u"N101"_s);
    OpenFromEditMenu(ui, u"doors"_s);
    // The picker must have been filled once, or finding it empty on the second visit would prove
    // nothing.
    EXPECT_TRUE(ui.Shows(u"doorFinishes/ST3 button"_s));
    CloseEditors(ui);

    // The doors of this product are all of the kind 2L.
    OpenPredesign(u"home"_s, u"N101"_s);
    OpenFromEditMenu(ui, u"doors"_s);
    EXPECT_FALSE(ui.Shows(u"doorFinishes/ST3 button"_s));
    EXPECT_TRUE(log.Has(LogLevel::Error, u"All door finishes were filtered out!"_s));
}

TEST_F(DesignJourney, TheMirrorComesBackAsItWasLastChosen)
{
    StartWith(u"U204"_s);
    OpenAccessory(ui, u"mirrors"_s);
    // Settles after the tap, because the checks that follow also look at the built car.
    const auto flip = [&] {
        ui.Tap(u"mirrorToggle"_s);
        ui.Settle();
    };
    // The mirror is still off, so a tap where MR2 lies must add none. That the first flip then
    // brings MR1 shows that the tap was not remembered either.
    ui.TapAt(UiDriver::CentreOf(ui.Find(u"MR2 button"_s)));
    EXPECT_EQ(MirrorId(), QString());

    flip();
    EXPECT_EQ(MirrorId(), u"MR1@C"_s);
    ui.Tap(u"MR2 button"_s);
    EXPECT_EQ(MirrorId(), u"MR2@C"_s);
    // Off and on again: the mirror leaves the car in between, yet MR2 returns and not the MR1 of
    // the first flip.
    flip();
    EXPECT_EQ(SceneManager::Instance().GetVisualOfType(Mirror), nullptr);
    flip();
    EXPECT_EQ(MirrorId(), u"MR2@C"_s);
    EXPECT_NE(SceneManager::Instance().GetVisualOfType(Mirror), nullptr);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(DesignJourney, TheAccessoryMenuOffersOnlyWhatFits)
{
    // Starts from the full list and strikes out the parts whose button is not shown. The order
    // stays that of the list, so the expected strings must follow it: without mirrors the result
    // is "handrails skirting screens".
    const auto offered = [&](const QString& product, const QString& sapId) {
        OpenPredesign(product, sapId);
        OpenFromEditMenu(ui, u"accessories"_s);
        QStringList shown{u"handrails"_s, u"mirrors"_s, u"skirting"_s, u"screens"_s};
        shown.removeIf([&](const QString& part) { return !ui.Shows(part + u"Button"_s); });
        CloseEditors(ui);
        return shown.join(u' ');
    };
    StartAtHome();
    EXPECT_EQ(offered(u"altavo-500"_s, u"N101"_s), u"handrails mirrors skirting screens"_s);
    EXPECT_EQ(offered(u"altavo-500"_s, u"U203"_s), u"handrails skirting screens"_s) << "a back wall of glass";
    EXPECT_EQ(offered(u"brenvo"_s, u"N101"_s), u"handrails mirrors skirting"_s) << "a product without screens";
}

TEST_F(DesignJourney, TheWallButtonLeadsToAWallWhateverWasEditedBefore)
{
    StartAtHome();
    for (const auto& [product, editor] :
         {std::pair{u"altavo-500"_s, StateType::SelectWall}, std::pair{u"brenvo"_s, StateType::EditWall}}) {
        OpenPredesign(product, u"N101"_s);
        // Floor is no wall, so the selection has to be changed on the way. The first product stops
        // at the choice of a wall, the second goes straight to the editor.
        Data::DataStore::Instance().SetSelectedComponentType(Floor);
        OpenFromEditMenu(ui, u"walls"_s);
        EXPECT_EQ(CurrentState(), editor);
        EXPECT_TRUE(IsWall(Data::DataStore::Instance().SelectedComponentType()));
        EXPECT_EQ(FinishOf(WallD), u"LP1"_s);
        CloseEditors(ui);
    }
}

TEST_F(DesignJourney, TheBackKeyClosesOneThingAtATimeAndThenAsks)
{
    StartWith(u"N101"_s);
    OpenAccessory(ui, u"mirrors"_s);
    // Two levels up from the mirrors, then two from the doors: a press that closed more than one
    // level would miss the state in between.
    for (const StateType next : {StateType::SelectAccessory, StateType::EditPanel}) {
        ui.PressBack();
        EXPECT_EQ(CurrentState(), next);
    }
    ui.Tap(u"doorsButton"_s);
    for (const StateType next : {StateType::EditPanel, StateType::Design}) {
        ui.PressBack();
        EXPECT_EQ(CurrentState(), next);
    }
    ui.Settle();
    EXPECT_FALSE(ui.Shows(u"editMenu"_s));

    // With no editor left, the first press brings up the prompt and the next one takes it away
    // again.
    ui.PressBack();
    EXPECT_TRUE(ui.Shows(u"leavePrompt"_s));
    ui.PressBack();
    EXPECT_FALSE(ui.Shows(u"leavePrompt"_s));
}

TEST_F(DesignJourney, EachWayOutReleasesTheCar)
{
    StartAtHome();
    for (const auto& [choice, state] :
         {std::pair{u"changeTheme"_s, StateType::ProductDesign},
          std::pair{u"changeProduct"_s, StateType::ProductElevatorSolution},
          std::pair{u"saveDesign"_s, StateType::LocalDesign}, std::pair{u"exit"_s, StateType::Home}}) {
        // Each round opens the design from where the previous way out led, which is a different
        // state each time.
        OpenPredesign(u"altavo-500"_s, u"N101"_s);
        // Cleared after the opening, so the message about the review prompt must come from this
        // way out.
        log.Clear();
        ui.Tap(u"designView/backButton"_s);
        ui.Tap(u"leavePrompt/"_s + choice);
        EXPECT_EQ(CurrentState(), state);
        EXPECT_THAT(SceneManager::Instance().CurrentVisuals(), IsEmpty());
        EXPECT_TRUE(log.Has(LogLevel::Log, u"Showing store review prompt"_s));
    }
}

} // namespace
} // namespace Helvard::Testing
