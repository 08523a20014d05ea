/*
 * Drives the floor editor and the floor mixer in the running app, and holds three views of the
 * floor against each other: the finish in the design, the buttons marked in the editor, and the
 * picture of the car. A shared fixture reads the buttons and rows from the item tree, so the
 * editor has to be open when they are asked for. Mixes are followed through saving, a restart,
 * deletion, abandonment and a failed write. The tour tests at the end walk the same screens to
 * take pictures.
 */
#include "FinishMaking.h"
#include "app/persistence/DataPaths.h"
#include "app/services/ToastController.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/ui/Items.h"
#include "support/DesignSteps.h"
#include "ui/toolkit/finishes/CategorizedFinishContainer.h"

#include <QDir>
#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using Controllers::ToastController;
using Data::DataStore;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QString Fjord = u"N101"_s; // deep; PV1
const QString Tide = u"N103"_s;  // wide; PV4

class Floor : public FinishMaking {
protected:
    void Open(const QString& product, const QString& sapId, const QString& country = u"DEU"_s)
    {
        FinishMaking::Open(WallEditor::Dropdown, product, sapId, country);
    }

    QStringList Finishes(bool markedOnly) const
    {
        // Collects the ids in the order of the item tree. Asking for the marked ones and expecting
        // exactly one id also proves that the earlier mark has gone.
        QStringList ids;
        for (const auto* button : UI::Descendants<UI::FinishButton>(ui.Find(u"floorEditor"_s))) {
            if (!markedOnly || button->IsSelected())
                ids.append(button->Finish().id);
        }
        return ids;
    }

    QStringList Rows() const
    {
        QStringList ids;
        // A row that shows a mixer gets a suffix, so one comparison covers categories, order and
        // mixers: STONE with a mixer reads STONE+mixer.
        for (const auto* row : UI::Descendants<UI::CategorizedFinishContainer>(ui.Find(u"floorEditor"_s)))
            ids.append(row->CategoryId() + (row->property("mixerShown").toBool() ? u"+mixer"_s : QString()));
        return ids;
    }
};

TEST_F(Floor, OpensFromTheMenuAndFromATapAndChangesTheDesignAndThePicture)
{
    Open(u"altavo-500"_s, Fjord);
    EditFloor();
    EXPECT_THAT(Finishes(true), ElementsAre(u"PV1"_s));
    EXPECT_THAT(Rows(), ElementsAre(u"RUBBER+mixer"_s, u"PVC"_s, u"STONE+mixer"_s, u"COMPOSITESTONE"_s));

    const QImage before = CarPicture();
    Press(u"floorEditor/SN5 button"_s);
    EXPECT_EQ(FloorFinish(), u"SN5");
    EXPECT_THAT(Finishes(true), ElementsAre(u"SN5"_s));
    EXPECT_NE(CarPicture(), before);

    // The editor is left so that the second way in, a tap on the floor itself, starts from the
    // car. It has to find SN5 still marked.
    CloseEditors(ui);
    CarEditing::TapOnCar(DataConstants::ComponentType::Floor);
    ASSERT_EQ(CurrentState(), StateType::EditFloor);
    EXPECT_THAT(Finishes(true), ElementsAre(u"SN5"_s));
    ui.Tap(u"floorEditor/backButton"_s);
    EXPECT_EQ(CurrentState(), StateType::Design);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(Floor, OffersOnlyWhatTheRulesAllowAndReplacesAFloorThatTheyForbid)
{
    Open(u"cirrel"_s, Fjord);
    // Written straight into the design, because the editor has no stone row for this product from
    // which SN1 could be picked. Opening the editor is what replaces it with PV1.
    CurrentDesign().TryGetComponentOfType(DataConstants::ComponentType::Floor)->finish = u"SN1"_s;
    EditFloor();
    EXPECT_THAT(Rows(), ElementsAre(u"RUBBER"_s, u"PVC"_s, u"COMPOSITESTONE"_s));
    EXPECT_FALSE(ui.Shows(u"footerMixerButton"_s));
    EXPECT_EQ(FloorFinish(), u"PV1");
    EXPECT_THAT(Finishes(true), ElementsAre(u"PV1"_s));
}

TEST_F(Floor, AMixSurvivesARestartIsListedForItsProductAloneAndCanBeDeleted)
{
    // The id is built from the product and the picks in order: base SN2, frame SN5, list FL1.
    const QString mix = u"CUSTOM-altavo-500-SN2-SN5-FL1"_s;
    Open(u"altavo-500"_s, Tide);
    EditFloor();
    Press(u"floorEditor/footerMixerButton"_s);
    EXPECT_EQ(FloorFinish(), u"CUSTOM-altavo-500-PV1-PV1");
    EXPECT_FALSE(ui.Shows(u"RB1 mixer button"_s));
    // Changing the tab starts the mix over in the new material: base and frame go from PV1 to SN1
    // together.
    Press(u"floorMixer/stoneTab"_s);
    EXPECT_EQ(FloorFinish(), u"CUSTOM-altavo-500-SN1-SN1");

    for (const QString& pick : {u"baseFinishes/SN2"_s, u"frameFinishes/SN5"_s, u"listFinishes/FL1"_s}) {
        // Taken anew in each round, so every pick has to change the picture by itself and not
        // merely differ from the start.
        const QImage before = CarPicture();
        Press(pick + u" mixer button"_s);
        EXPECT_NE(CarPicture(), before) << qPrintable(pick);
    }
    Press(u"floorMixer/saveButton"_s);
    EXPECT_TRUE(ToastController::Instance().IsShowing(MessageId::FinishSaved));
    EXPECT_THAT(Finishes(true), ElementsAre(mix));
    EXPECT_EQ(DataStore::Instance().CustomFinishes().At(mix)->name, u"SN2 + SN5 + FL1");
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::EditPanel) << "the way back does not lead through the mixer";

    SaveRestartAndReopen();
    EXPECT_EQ(FloorFinish(), mix);
    // Another product: the whole list is searched here, not only the marked button, since the mix
    // must not be on offer at all.
    OpenPredesign(u"altavo-300"_s, Fjord, u"DEU"_s);
    EditFloor();
    EXPECT_THAT(Finishes(false), Not(Contains(mix)));

    OpenPredesign(u"altavo-500"_s, Tide, u"DEU"_s);
    EditFloor();
    ui.Tap(u"floorEditor/customTab"_s);
    // The button of the mix goes by its base finish, not by the long id.
    Press(u"custom/SN2 button"_s);
    EXPECT_EQ(FloorFinish(), mix);
    ui.Tap(u"custom/deleteButton"_s);
    Press(u"finishRemovalPrompt/option1"_s);
    // With its mix deleted, the car falls back to the floor that Tide came with.
    EXPECT_EQ(FloorFinish(), u"PV4");
    EXPECT_TRUE(ui.Shows(u"customFinishHint"_s));
    // The restart shows that the deletion reached the data folder and not just the running app.
    Restart();
    EXPECT_TRUE(DataStore::Instance().CustomFinishes().empty());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(Floor, AMixThatIsAbandonedOrCannotBeStoredComesOffTheCar)
{
    Open(u"n-altavo"_s, Tide, u"SGP"_s);
    EditFloor();
    // The camera does not come back to quite the same place, so only the floor's mean colour is compared.
    const auto floorColour = [&] {
        // Cuts out the middle third of the width, 24 pixels high around half the height, and
        // shrinks it to one pixel, which is its mean colour. A picture of 300 by 200 gives the
        // strip from 100, 88 with a size of 100 by 24.
        const QImage car = CarPicture();
        return car.copy(car.width() / 3, car.height() / 2 - 12, car.width() / 3, 24)
            .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage oak = floorColour();
    Press(u"floorEditor/mixerButton"_s);
    Press(u"frameFinishes/PV3 mixer button"_s);
    // More than 10 counts as another floor and less than 5, further down, as the old one. The gap
    // leaves room for the small shift of the camera.
    EXPECT_GT(Difference(floorColour(), oak), 10);
    // Read before going back, which takes the mix off the car.
    const QString mix = FloorFinish();
    ui.PressBack();
    EXPECT_EQ(FloorFinish(), u"PV4");
    EXPECT_THAT(Finishes(true), ElementsAre(u"PV4"_s));
    EXPECT_FALSE(DataStore::Instance().SelectedProduct()->FindFinish(mix));
    EXPECT_LT(Difference(floorColour(), oak), 5);

    // A file in the place of the folder makes every write fail.
    QDir(Controllers::DataPaths::CustomDirectory()).removeRecursively();
    // Opening for writing creates the file, and it stays when the temporary object closes it. An
    // assertion, since without the file the save below would succeed.
    ASSERT_TRUE(QFile(Controllers::DataPaths::CustomDirectory()).open(QFile::WriteOnly));
    Press(u"floorEditor/mixerButton"_s);
    EXPECT_EQ(FloorFinish(), u"CUSTOM-n-altavo-PV1-PV1") << "each visit starts over";
    Press(u"floorMixer/saveButton"_s);
    EXPECT_TRUE(ToastController::Instance().IsShowing(MessageId::GenericError));
    // A failed save leaves the user in the mixer, so going back is still needed to restore PV4.
    ASSERT_EQ(CurrentState(), StateType::MixFloorMaterials);
    ui.PressBack();
    EXPECT_EQ(FloorFinish(), u"PV4");
    EXPECT_TRUE(DataStore::Instance().CustomFinishes().empty());
}

using FloorTour = Floor;

// The alias gives these tests a suite name ending in Tour while they keep the fixture of the
// others.
TEST_F(FloorTour, EditorAndMixer)
{
    Open(u"altavo-500"_s, Tide);
    EditFloor();
    Snap(u"floor-editor"_s);
    Press(u"floorEditor/footerMixerButton"_s);
    Snap(u"floor-mixer"_s);
    // The stone tab has to come first, as the mixer opens on PV1.
    for (const QString& control : {u"stoneTab"_s, u"frameFinishes/SN5 mixer button"_s, u"FL1 mixer button"_s})
        Press(control);
    Snap(u"floor-mixer-stone"_s);
    Press(u"floorMixer/saveButton"_s);
    Snap(u"floor-editor-own"_s);
}

TEST_F(FloorTour, Stones)
{
    Open(u"altavo-500"_s, Tide);
    EditFloor();
    for (const auto& [stone, picture] :
         {std::pair(u"SN2"_s, u"floor-black-marble"_s), std::pair(u"SN4"_s, u"floor-travertine"_s)}) {
        Press(u"floorEditor/"_s + stone + u" button"_s);
        Snap(picture);
    }
}

} // namespace
} // namespace Helvard::Testing
