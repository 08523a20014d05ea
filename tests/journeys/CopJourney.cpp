/*
 * Drives the editor for the car's operating panel, in its usual and its classic form, and a
 * full-screen family list. A family is chosen on a card and takes effect when confirmed; variant
 * and finish are then set in sections of the editor. After each step the tests read the design for
 * the panel's model, finish and position, and for wall A, whose finish may follow the panel. In
 * the option lists a star marks the chosen entry, and model and finish are written as
 * "WQL220PH:F".
 */
#include "CarEditing.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/ui/Items.h"
#include "scene/camera/CameraController.h"
#include "support/DesignSteps.h"
#include "ui/editing/cop/SignalizationFamilySelectionView.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using namespace DataConstants::ComponentType;
using testing::IsEmpty;

// Passed when a design is opened, to get the classic editor in place of the usual one.
const QByteArray ClassicEditor = R"({"editors": {"cop": "classic"}})";

class CopJourney : public CarEditing {
protected:
    // Marking a family on the card changes nothing yet; the design follows only when the selection
    // is confirmed. The card must be closed at the start and is closed again at the end.
    void ChooseFamily(const QString& id)
    {
        Press(u"familyButton"_s);
        Press(id + u" button"_s);
        Press(u"selectButton"_s);
    }
    void OpenSection(const QString& name) { Press(name + u"Section/header"_s); }

    QString FamiliesOnOffer()
    {
        Press(u"familyButton"_s);
        const QString families = Options(u"families"_s);
        // Leaves by cancelling, so reading the offer does not alter the design.
        Press(u"cancelButton"_s);
        return families;
    }

    /// `layout` names a shape and a car type other than the first.
    void OpenBlankDesign(const QString& product, const QString& country, const QStringList& layout = {})
    {
        StartAtHome({.country = country});
        // The taps depend on each other: the product comes before the blank design, and shape and
        // car type can be chosen only after that. Without a layout, the preset ones are kept.
        for (const QString& control : QStringList{u"newBuildingEntry"_s, product, u"blankDesignButton"_s} + layout)
            ui.Tap(control);
        ui.Tap(u"startButton"_s);
        WaitForState(StateType::Design);
        WaitForCar();
    }
};

TEST_F(CopJourney, VariantFinishAndFamilyChangeTheCar)
{
    Open(u"altavo-500"_s, u"C304"_s);
    TapOnCar(COP);
    ASSERT_EQ(CurrentState(), StateType::EditCopComponent);
    EXPECT_FALSE(ui.Shows(u"emergencySwitch"_s));
    EXPECT_EQ(FamiliesOnOffer(), u"WQL330* WQL220 WQP286"_s);

    OpenSection(u"finish"_s);
    EXPECT_EQ(Options(u"finishes"_s), u"F ST2 ST3* ST4 ST5 MS1 MS3"_s);
    EXPECT_TRUE(PressChangesPicture(u"ST5 button"_s));
    // Wall A keeps ST3 although the panel now has ST5: this panel stands on another wall, as its
    // position B2 further down shows for its successor.
    EXPECT_EQ(Choice(WallA), u"WALLA:ST3"_s);

    OpenSection(u"variant"_s);
    EXPECT_EQ(Options(u"options"_s), u"WQL330PH* WQL330FH"_s);
    Press(u"WQL330FH button"_s);
    // A change of variant keeps the finish ST5, whereas the change of family below goes back to F.
    EXPECT_EQ(Choice(COP), u"WQL330FH:ST5"_s);
    EXPECT_TRUE(IsBuilt(u"WQL330FH"_s));
    EXPECT_TRUE(ui.Shows(u"Full height"_s));

    ChooseFamily(u"WQL220"_s);
    EXPECT_EQ(Choice(COP), u"WQL220PH:F"_s);
    EXPECT_EQ(Positions(COP), u"B2"_s);
    EXPECT_TRUE(IsBuilt(u"WQL220PH"_s));
    EXPECT_TRUE(ui.Shows(u"familyButton/Solid 220"_s));
    // The new family has a single variant, so its name is shown and there is no list to choose
    // from.
    EXPECT_FALSE(ui.Shows(u"options"_s));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CopJourney, ItIsTheNewCopThatDecidesWhetherWallAFollows)
{
    Open(u"n-altavo"_s, u"C301"_s, u"CHN"_s);
    OpenFromEditMenu(ui, u"cop"_s);
    ASSERT_EQ(Choice(WallA), u"WALLA:ST3"_s);
    ChooseFamily(u"WQN660"_s);
    EXPECT_EQ(Choice(COP), u"WQN660SWING:F"_s);
    EXPECT_EQ(Positions(COP), u"A1"_s);
    // The new panel stands at A1, on wall A, so the wall takes over its finish F in place of ST3.
    EXPECT_EQ(Choice(WallA), u"WALLA:F"_s);

    OpenSection(u"finish"_s);
    Press(u"ST2 button"_s);
    EXPECT_EQ(Choice(WallA), u"WALLA:ST2"_s);
    ChooseFamily(u"WQL220"_s);
    EXPECT_EQ(Choice(COP), u"WQL220PH:F"_s);
    // The panel that leaves wall A does not take the finish along. The new one comes with F, and
    // the wall stays at ST2.
    EXPECT_EQ(Choice(WallA), u"WALLA:ST2"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CopJourney, EachProductOffersWhatItsRulesAllowAndPlacesIt)
{
    // The starred entry in `families` is what the predesign starts with; `family` is what the test
    // then chooses, and the last three fields describe the editor after that choice.
    struct Case {
        QString product, sapId, country, families, family, variants, finishes, position;
    };
    for (const Case& c : {
             Case{u"home"_s, u"N101"_s, u"DEU"_s, u"WQL330*"_s, u"WQL330"_s, u"WQL330HOME*"_s,
                  u"F* ST2 ST3 ST4 ST5 MS1 MS3"_s, u"D1"_s},
             Case{u"cirrel"_s, u"N101"_s, u"DEU"_s, u"WQL330* WQL220"_s, u"WQL330"_s, u"WQL330PH*"_s,
                  u"F* ST2 ST3 ST4 ST5 MS1"_s, u"B1"_s},
             // The round ceiling rules out the full-height panel.
             Case{u"i-brenvo"_s, u"N102"_s, u"IND"_s, u"WQL330* WQL220 WQP286"_s, u"WQL330"_s, u"WQL330PH*"_s,
                  u"F* ST2 ST3 ST4 ST5"_s, u"D1"_s},
             // Its panelled side walls leave only the door wall.
             Case{u"altavo-500"_s, u"N104"_s, u"DEU"_s, u"WQL330 WQN660*"_s, u"WQL330"_s, u"WQL330FH*"_s,
                  u"F* ST2 ST3 ST4 ST5 MS1 MS3"_s, u"A1"_s},
         }) {
        // Names the product in each failure, since the expectations below look alike for all
        // cases.
        SCOPED_TRACE(c.product.toStdString());
        Open(c.product, c.sapId, c.country);
        OpenFromEditMenu(ui, u"cop"_s);
        EXPECT_EQ(FamiliesOnOffer(), c.families);
        ChooseFamily(c.family);
        EXPECT_EQ(Positions(COP), c.position);
        OpenSection(u"variant"_s);
        EXPECT_EQ(Options(u"options"_s), c.variants);
        OpenSection(u"finish"_s);
        EXPECT_EQ(Options(u"finishes"_s), c.finishes);
    }
}

TEST_F(CopJourney, APressDuringTheCardsSlideNeitherLocksTheEditorNorChangesTheCop)
{
    Open(u"altavo-500"_s, u"N101"_s);
    OpenFromEditMenu(ui, u"cop"_s);
    // Gives the card a slide that lasts, so that presses can fall into the middle of it. The
    // lambda below then advances the clock by the same 2 seconds.
    UI::FindItem(ui.Find(u"copEditor"_s), u"familyCard"_s).setProperty("animationTime", 2);
    const auto finishSlide = [&] { time.Advance(2); };
    // Taken while the field is in plain view, because the later taps go to this place on the
    // screen whatever lies over it.
    const QPointF familyField = UiDriver::CentreOf(ui.Find(u"familyButton"_s));

    ui.TapAt(familyField);
    // Pressed while the card is still sliding in. It must not close the card halfway, so the card
    // is open once the slide ends.
    ui.PressBack();
    finishSlide();
    ASSERT_TRUE(ui.Shows(u"blocker"_s));
    // Marks another family and leaves without confirming. The two taps that follow fall into the
    // slide out, on the field and on the button that would confirm.
    ui.Tap(u"WQL220 button"_s);
    ui.PressBack();
    ui.TapAt(familyField);
    ui.TapAt(UiDriver::CentreOf(ui.Find(u"selectButton"_s)));
    finishSlide();

    EXPECT_FALSE(ui.Shows(u"blocker"_s));
    EXPECT_EQ(Choice(COP), u"WQL330PH:F"_s);
    ui.Tap(u"familyButton"_s);
    finishSlide();
    // The star is back on WQL330, so the mark set before leaving is forgotten when the card opens
    // again.
    EXPECT_EQ(Options(u"families"_s), u"WQL330* WQL220 WQP286"_s);

    // The editor is left while the card is on its way out.
    ui.PressBack();
    ui.PressBack();
    Press(u"copButton"_s);
    // A card abandoned in mid-slide must not leave its blocker behind, or the editor could not be
    // used when opened again.
    EXPECT_FALSE(ui.Shows(u"blocker"_s));
}

TEST_F(CopJourney, ABlankDesignHasNothingMarkedUntilACopAndACeilingAreChosen)
{
    OpenBlankDesign(u"altavo-500"_s, u"DEU"_s);
    OpenFromEditMenu(ui, u"cop"_s);
    EXPECT_TRUE(ui.Shows(u"familyButton/None"_s));
    Press(u"familyButton"_s);
    // Confirms with nothing marked, which has to leave the design without a panel.
    Press(u"selectButton"_s);
    EXPECT_FALSE(ui.Shows(u"variantSection"_s));
    ChooseFamily(u"WQP286"_s);
    EXPECT_EQ(Choice(COP), u"WQP286:F"_s);
    EXPECT_TRUE(ui.Shows(u"variantSection"_s));

    ui.PressBack();
    Press(u"ceilingButton"_s);
    // No entry has a star, as the blank design has no ceiling yet. The finishes appear only after
    // one is chosen.
    EXPECT_EQ(Options(u"options"_s), u"VZ80 VZ88 VZ94 VZ97 VZ151 VZ70"_s);
    EXPECT_FALSE(ui.Shows(u"finishes"_s));
    Press(u"VZ94 button"_s);
    EXPECT_EQ(Choice(Ceiling), u"VZ94:PT1"_s);
    EXPECT_EQ(Options(u"lights"_s), u"LED_NEUTRAL* LED_WARM"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CopJourney, AnEnaThroughCarHasTwoCopsAndTheEmergencyOption)
{
    OpenBlankDesign(u"altavo-500-ena"_s, u"USA"_s, {u"Service"_s, u"Through-type"_s});
    OpenFromEditMenu(ui, u"cop"_s);
    CarPicture();
    // Remembered to show that choosing a family and a finish does not turn the camera towards
    // either of the two panels.
    const QVector2D angles = Controllers::CameraController::Instance().TargetAngles();
    ChooseFamily(u"WQP286"_s);
    OpenSection(u"finish"_s);
    Press(u"ST4 button"_s);
    // One choice and one press reach the second panel too, and wall A follows.
    EXPECT_EQ(Choice(COP2), u"WQP286:ST4"_s);
    EXPECT_EQ(Choice(WallA), u"WALLA:ST4"_s);
    EXPECT_EQ(Controllers::CameraController::Instance().TargetAngles(), angles);

    Press(u"emergencySwitch"_s);
    EXPECT_EQ(CurrentDesign().extraFeatures, QStringList{u"247-emergency-communications"_s});
    ui.PressBack();
    Press(u"copButton"_s);
    // The editor was closed and opened again, so the switch must have been set from the design and
    // not from its own earlier state.
    EXPECT_TRUE(IsOn(u"emergencySwitch"_s));
    Press(u"emergencySwitch"_s);
    EXPECT_THAT(CurrentDesign().extraFeatures, IsEmpty());

    ui.PressBack();
    Press(u"ceilingButton"_s);
    // VZ70 is missing, though the blank design of the other product offers it.
    EXPECT_EQ(Options(u"options"_s), u"VZ80 VZ88 VZ94 VZ97 VZ151"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CopJourney, TheClassicEditorStartsFromTheDesignAndPlacesItsCops)
{
    Open(u"n-altavo"_s, u"C301"_s, u"CHN"_s, ClassicEditor);
    // The car is then built as the editor leaves it, as a saved design is.
    CurrentDesign().isCustomDesign = true;
    OpenFromEditMenu(ui, u"cop"_s);
    EXPECT_EQ(Options(u"classicCopEditor/options"_s), u"WQL330PH* WQL330FH"_s);
    EXPECT_EQ(Options(u"finishes"_s), u"F ST2 ST3 ST4 ST5* MS1 MS3"_s);
    EXPECT_TRUE(PressChangesPicture(u"ST4 button"_s));
    Press(u"WQL330FH button"_s);
    EXPECT_EQ(Choice(COP), u"WQL330FH:ST4"_s);
    EXPECT_EQ(Positions(COP), u"A1"_s);

    // Choosing the family that is already there keeps the variant and the finish ST4 and does not
    // fall back to defaults.
    ChooseFamily(u"WQL330"_s);
    EXPECT_EQ(Choice(COP), u"WQL330FH:ST4"_s);
    ChooseFamily(u"WQP286"_s);
    EXPECT_EQ(Positions(COP), u"B1"_s);
    ChooseFamily(u"WQN660"_s);
    EXPECT_EQ(Choice(COP), u"WQN660SWING:F"_s);
    EXPECT_EQ(Choice(WallA), u"WALLA:F"_s);
    EXPECT_TRUE(IsBuilt(u"WQN660SWING"_s));
    EXPECT_TRUE(ui.Shows(u"singleVariant"_s));
    EXPECT_FALSE(ui.Shows(u"options"_s));

    Press(u"familyButton"_s);
    // Going back with the card open closes only the card. The second press then leaves the editor
    // for the panel.
    ui.PressBack();
    ui.Settle();
    EXPECT_FALSE(ui.Shows(u"blocker"_s));
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::EditPanel);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CopJourney, TheClassicEditorOffersNoVariantWhoseFinishesTheRulesAllReject)
{
    // Adds a condition to the rule that fails whenever a panel finish is tested for WQL330FH or
    // WQN660SWING. For WQL330FH both inner comparisons hold, the negation makes them false, and so
    // every finish is refused; for WQL330PH the second one fails and the added condition lets it
    // pass.
    ChangeRule("indiaFinishExceptions", uR"({"and": [{"!": {"and": [{"==": [{"var": "TESTING"}, "copFinish"]},
                                          {"in": [{"var": "COP"}, ["WQL330FH", "WQN660SWING"]]}]}}, %1]})"_s);
    Open(u"n-altavo"_s, u"C301"_s, u"CHN"_s, ClassicEditor);
    const QString wallA = Choice(WallA);
    OpenFromEditMenu(ui, u"cop"_s);
    EXPECT_TRUE(ui.Shows(u"singleVariant"_s)) << "WQL330FH is not offered";
    EXPECT_EQ(FamiliesOnOffer(), u"WQL330* WQL220 WQP286"_s) << "nor WQN660";

    // Goes away and comes back, so that the family has to pick a variant anew. It must take
    // WQL330PH, the one that still has finishes.
    ChooseFamily(u"WQP286"_s);
    ChooseFamily(u"WQL330"_s);
    EXPECT_EQ(Choice(COP), u"WQL330PH:F"_s);
    EXPECT_EQ(Choice(WallA), wallA);
}

TEST_F(CopJourney, TheClassicEditorHasSwingPanelsInTheWideShapeOnly)
{
    Open(u"altavo-500-ena"_s, u"N101"_s, u"USA"_s, ClassicEditor);
    OpenFromEditMenu(ui, u"cop"_s);
    // WQN660, the family with the swing panel, is not on offer for this design.
    EXPECT_EQ(FamiliesOnOffer(), u"WQL330* WQL220 WQP286"_s);
}

TEST_F(CopJourney, TheFullScreenListShowsEachFamilyOnceAndPlacesTheNewCop)
{
    Open(u"cirrel"_s, u"N101"_s);
    CurrentDesign().isCustomDesign = true;
    Data::DataStore& data = Data::DataStore::Instance();
    // A reference, so the entry added below goes into the product's own data, which the list
    // reads.
    auto& families = data.SelectedProduct()->componentsData.signalization.copModels;
    // Repeats the first family at the end; the list must still show WQL330 only once.
    families.push_back(Data::CopModel(families.front()));

    UI::Window& window = UI::Window::Instance();
    auto* list = UI::Instantiate<UI::SignalizationFamilySelectionView>(
        window.LoadTemplate(u"Helvard.Editing"_s, u"SignalizationFamilySelectionView"_s), window.contentItem());
    // The test places the view in the window by itself, so it also has to give it a size before
    // enabling it.
    list->setSize(window.size());
    list->Enable(data);
    EXPECT_EQ(Options(u"familyList"_s), u"WQL330* WQL220"_s);
    Press(u"WQL220 button"_s);
    Press(u"selectButton"_s);
    // The test created the view and removes it here, before the design is checked.
    delete list;

    // The test never opened the editor: confirming in the list leads there.
    EXPECT_EQ(CurrentState(), StateType::EditCopComponent);
    EXPECT_EQ(Choice(COP), u"WQL220PH:F"_s);
    EXPECT_EQ(Positions(COP), u"B1"_s);
    EXPECT_TRUE(IsBuilt(u"WQL220PH"_s));
}

} // namespace
} // namespace Helvard::Testing
