/*
 * Follows three complete first visits, for a new building, a ship and an existing building, from
 * the first start to a saved design. Each starts a design, turns the view and refinishes a wall by
 * tapping on it, then saves, restarts, and compares and edits the design once more. The fixture
 * holds these shared steps, and its closing check searches the captured log and the log files for
 * errors.
 */
#include "WallEditing.h"
#include "support/DesignSteps.h"
#include "support/FirstSteps.h"

#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"

#include <QDir>
#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using testing::IsEmpty;

/// What a newcomer does, from the first start on, with nothing but a finger.
class MainRoadJourney : public WallEditing {
protected:
    void StartDesigning()
    {
        ui.Tap(u"startButton"_s);
        WaitForState(StateType::Design);
        WaitForCar();
    }

    void OrbitThereAndBack()
    {
        const QImage before = CarPicture();
        ui.Drag({200, 500}, {240, 500});
        EXPECT_NE(CarPicture(), before);
        // The same 40 pixels back, so that the next step starts from about the view it had before.
        ui.Drag({240, 500}, {200, 500});
    }

    void RefinishWallUnderFinger(const QString& finishId)
    {
        TapOnCar(u'C');
        // A failed assertion leaves only this helper; the test itself goes on.
        ASSERT_EQ(CurrentState(), StateType::EditWall);
        const QImage before = CarPicture();
        Pick(finishId);
        EXPECT_EQ(Wall(u'C'), finishId);
        EXPECT_NE(CarPicture(), before);
        CloseEditors(ui);
    }

    void ChangeDoor(const QString& finishId)
    {
        OpenFromEditMenu(ui, u"doors"_s);
        ui.Tap(u"doorFinishes/%1 button"_s.arg(finishId));
        // The colon is part of the comparison, so that ST3 does not match the tail of a longer id.
        EXPECT_TRUE(Choice(u"TYP_DOOR_A"_s).endsWith(u':' + finishId));
        CloseEditors(ui);
    }

    /// Saves, restarts, opens the design, finds it the same and edits it again.
    void KeepAcrossARestart()
    {
        const QStringList before = Choices();
        SaveDesignAs(ui, u"Lobby"_s, u"Harbour Tower"_s);
        Restart();
        OpenSavedDesign(ui, u"Lobby"_s);
        ui.Tap(u"designPage/editButton"_s);
        WaitForState(StateType::Design);
        WaitForCar();
        EXPECT_EQ(Choices(), before);
        // A change after the comparison shows that the reopened design can still be edited.
        ChangeDoor(u"ST2"_s);
    }

    QStringList Choices() const
    {
        QStringList choices;
        for (const Data::ComponentVisualizationPtr& choice : CurrentDesign().components)
            choices << QString::fromUtf8(Json::Write(*choice));
        // Sorted, so the order of the components does not count. Shape and type are added
        // afterwards and so stay the last two entries.
        choices.sort();
        return choices << CurrentDesign().carShape << CurrentDesign().carType;
    }

    void TearDown() override
    {
        EXPECT_THAT(log.Problems(), IsEmpty());
        const QFileInfoList runLogs = QDir(options.dataFolder + u"/Logs"_s).entryInfoList(QDir::Files);
        // Without any log file the loop below would check nothing and pass.
        ASSERT_THAT(runLogs, testing::Not(IsEmpty()));
        for (const QFileInfo& runLog : runLogs) {
            // The files cover the run before the restart as well, as both runs share the data
            // folder.
            const QByteArray lines = Files::Read(runLog.filePath()).value();
            EXPECT_FALSE(lines.contains(": Error: ") || lines.contains(": Exception: "));
        }
    }
};

TEST_F(MainRoadJourney, APredesignForANewBuilding)
{
    Start();
    Onboard(ui);
    ui.Tap(u"newBuildingEntry"_s);
    ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"tide"_s);
    ui.Tap(u"WIDE"_s);
    StartDesigning();
    OrbitThereAndBack();
    RefinishWallUnderFinger(u"LW4"_s);

    EditWall(u'C');
    Press(u"panelingOn"_s);
    Press(u"panelCenter"_s);
    Pick(u"LW1"_s);
    // Only the centre panel was picked, so the outer two keep LW4 from the step before.
    EXPECT_EQ(Wall(u'C'), u"LW4|LW1|LW4");
    CloseEditors(ui);

    ChangeDoor(u"ST3"_s);
    OpenAccessory(ui, u"mirrors"_s);
    ui.Tap(u"MR1 button"_s);
    EXPECT_TRUE(Choice(u"TYP_CAR_MIRROR"_s).startsWith(u"MR1"));
    CloseEditors(ui);
    KeepAcrossARestart();
}

TEST_F(MainRoadJourney, APredesignForAShip)
{
    Start();
    OnboardForMarine(ui);
    // A user in marine mode is not offered the entry for existing buildings.
    EXPECT_FALSE(ui.Shows(u"existingBuildingEntry"_s));
    ui.Tap(u"marineEntry"_s);
    ChoosePredesign(ui, u"marine-altavo-700"_s, u"nordic"_s, u"tide"_s);
    StartDesigning();
    OrbitThereAndBack();
    RefinishWallUnderFinger(u"ST2"_s);
    KeepAcrossARestart();
}

TEST_F(MainRoadJourney, ABlankDesignForAnExistingBuilding)
{
    Start();
    Onboard(ui);
    ui.Tap(u"existingBuildingEntry"_s);
    ui.Tap(u"full-replacement/altavo-500"_s);
    // No theme or predesign is chosen on this road; the design starts blank.
    ui.Tap(u"blankDesignButton"_s);
    StartDesigning();
    OrbitThereAndBack();
    RefinishWallUnderFinger(u"LW4"_s);
    KeepAcrossARestart();
}

} // namespace
} // namespace Helvard::Testing
