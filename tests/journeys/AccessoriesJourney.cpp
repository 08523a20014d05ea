/*
 * Drives the editors for handrails, mirrors, skirting and wall screens by taps and button presses,
 * then compares what is offered, what the design holds and what stands in the car. Each test opens
 * a design first, and its later steps depend on the state that the earlier ones left. In the
 * expected texts a star follows the selected option, a choice reads as component:finish, and an
 * empty choice means that nothing is fitted.
 */
#include "CarEditing.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/store/DataStore.h"
#include "support/DesignSteps.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using namespace DataConstants::ComponentType;
using testing::IsEmpty;

class AccessoriesJourney : public CarEditing {};

TEST_F(AccessoriesJourney, AHandrailKeepsItsFinishWhereTheNewModelHasIt)
{
    Open(u"altavo-500"_s, u"N102"_s);
    TapOnCar(Handrail);
    ASSERT_EQ(CurrentState(), StateType::EditHandrail);
    EXPECT_EQ(Options(u"options"_s), u"TQ64 TQ50 TQ34*"_s);
    EXPECT_EQ(Options(u"finishes"_s), u"F ST2 ST5 LW1* LW3"_s);

    // LW1, the finish at the start, is not carried over to TQ64, which falls back to F. PT3,
    // chosen next, is kept by TQ50, so both outcomes of a model change are covered.
    EXPECT_TRUE(PressChangesPicture(u"TQ64 button"_s));
    EXPECT_EQ(Choice(Handrail), u"TQ64:F"_s);
    EXPECT_TRUE(PressChangesPicture(u"PT3 button"_s));
    Press(u"TQ50 button"_s);
    EXPECT_EQ(Choice(Handrail), u"TQ50:PT3"_s);

    // Switching off empties the choice, removes the model and disables the option buttons.
    // Switching on again within the same visit restores both the model and its finish.
    Press(u"switch"_s);
    EXPECT_EQ(Choice(Handrail), QString());
    EXPECT_FALSE(IsBuilt(u"TQ50"_s));
    EXPECT_FALSE(ui.Find(u"TQ64 button"_s).isEnabled());
    Press(u"switch"_s);
    EXPECT_EQ(Choice(Handrail), u"TQ50:PT3"_s);
    EXPECT_EQ(Positions(Handrail), u"D"_s);
    EXPECT_TRUE(IsBuilt(u"TQ50"_s));

    Press(u"handrailEditor/backButton"_s);
    EXPECT_EQ(CurrentState(), StateType::Design);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(AccessoriesJourney, TheHomeLiftGetsTheFirstAllowedHandrailOnItsBackWall)
{
    Open(u"home"_s, u"N101"_s);
    OpenAccessory(ui, u"handrails"_s);
    // The handrail is switched off and the editor left, so the second visit starts without one and
    // the switch has to pick it: TQ50, the first on offer, which is already marked while the
    // switch is off.
    Press(u"switch"_s);
    ui.PressBack();
    Press(u"handrailsButton"_s);
    EXPECT_FALSE(IsOn(u"switch"_s));
    EXPECT_EQ(Options(u"options"_s), u"TQ50* TQ34"_s);

    Press(u"switch"_s);
    EXPECT_EQ(Choice(Handrail), u"TQ50:MS1"_s);
    EXPECT_EQ(Positions(Handrail), u"C"_s);
    Press(u"TQ34 button"_s);
    EXPECT_EQ(Positions(Handrail), u"C"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(AccessoriesJourney, TheCameraTurnsToANewMirrorOnceItStands)
{
    Open(u"altavo-500"_s, u"U204"_s);
    OpenAccessory(ui, u"mirrors"_s);
    // Asserted before the toggle, since a camera that already faced the mirror's place would let
    // the last check pass without any turn.
    ASSERT_FALSE(LooksAt(Mirror));
    Press(u"mirrorToggle"_s);
    ASSERT_TRUE(IsBuilt(u"MR1"_s));
    EXPECT_TRUE(LooksAt(Mirror));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(AccessoriesJourney, AHandrailThatIsNotOnOfferTakesAFinishButDoesNotComeBack)
{
    Open(u"altavo-500"_s, u"C301"_s);
    OpenAccessory(ui, u"handrails"_s);
    // No option is starred, because the design holds TQ64TR, which is not in the list. It can
    // still take a finish, as the next press shows.
    EXPECT_EQ(Options(u"options"_s), u"TQ64 TQ50 TQ34"_s);
    Press(u"ST2 button"_s);
    EXPECT_EQ(Choice(Handrail), u"TQ64TR:ST2"_s);

    // Off and on again does not restore TQ64TR:ST2. The first offered model, TQ64, comes with F,
    // so the chosen finish is lost too.
    Press(u"switch"_s);
    Press(u"switch"_s);
    EXPECT_EQ(Choice(Handrail), u"TQ64:F"_s);
    EXPECT_EQ(Options(u"options"_s), u"TQ64* TQ50 TQ34"_s);
}

TEST_F(AccessoriesJourney, IndiaIsOfferedOnlyItsOwnFinishes)
{
    Open(u"i-brenvo"_s, u"N102"_s, u"IND"_s);
    OpenAccessory(ui, u"handrails"_s);
    Press(u"TQ50 button"_s);
    EXPECT_EQ(Options(u"finishes"_s), u"F* ST2 ST3 ST5 PT3"_s);
    EXPECT_EQ(Choice(Handrail), u"TQ50:F"_s);

    ui.PressBack();
    Press(u"skirtingButton"_s);
    // ST5 is offered for the handrail but not here, so the two components need separate expected
    // lists.
    EXPECT_EQ(Options(u"options"_s), u"F* ST2 ST3 PT3"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(AccessoriesJourney, TheSkirtingRemembersItsFinishWithinAVisit)
{
    Open(u"altavo-500"_s, u"C304"_s);
    TapOnCar(Skirting);
    ASSERT_EQ(CurrentState(), StateType::EditSkirting);
    EXPECT_EQ(Options(u"options"_s), u"F ST2 ST3* ST5 PT3"_s);
    EXPECT_TRUE(PressChangesPicture(u"PT3 skirting"_s));
    EXPECT_TRUE(PressChangesPicture(u"switch"_s));
    EXPECT_EQ(Choice(Skirting), QString());
    // PT3 comes back although the design was opened with ST3: the switch restores the last choice
    // of the visit, not the opening one.
    Press(u"switch"_s);
    EXPECT_EQ(Choice(Skirting), u"SK1:PT3"_s);

    // The skirting is left switched off, so that the next visit has no current finish to show.
    // With F removed from the product, ST2 becomes the first finish. Had PT3 been remembered
    // beyond the visit, the switch would give SK1:PT3.
    Press(u"switch"_s);
    CloseEditors(ui);
    Data::DataStore::Instance().SelectedProduct()->RemoveFinish(u"SK1_F"_s);
    OpenAccessory(ui, u"skirting"_s);
    EXPECT_EQ(Options(u"options"_s), u"ST2* ST3 ST5 PT3"_s);
    Press(u"switch"_s);
    EXPECT_EQ(Choice(Skirting), u"SK1:ST2"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(AccessoriesJourney, AMandatorySkirtingHasNoSwitch)
{
    Open(u"add-on-deco"_s, u"N101"_s);
    OpenAccessory(ui, u"skirting"_s);
    EXPECT_FALSE(ui.Shows(u"switch"_s));
    Press(u"ST3 skirting"_s);
    EXPECT_EQ(Choice(Skirting), u"SK1:ST3"_s);

    // The rules alone make it mandatory too.
    ui.PressBack();
    // The editor is closed at this point and opened again below, so the switch is looked for in a
    // newly opened editor.
    Data::DataStore::Instance().SelectedProduct()->extraFeatures.clear();
    Press(u"skirtingButton"_s);
    EXPECT_FALSE(ui.Shows(u"switch"_s));
}

TEST_F(AccessoriesJourney, TheWallScreenStartsAfreshWhenItIsSwitchedOn)
{
    Open(u"altavo-500"_s, u"U202"_s);
    TapOnCar(MediaScreen);
    ASSERT_EQ(CurrentState(), StateType::EditMediaScreen);
    EXPECT_EQ(Options(u"options"_s), u"RV15F*"_s);
    EXPECT_EQ(Options(u"finishes"_s), u"PT3* PT1 F"_s);
    EXPECT_TRUE(PressChangesPicture(u"PT1 button"_s));
    EXPECT_EQ(Choice(MediaScreen), u"RV15F:PT1"_s);

    Press(u"switch"_s);
    EXPECT_FALSE(IsBuilt(u"RV15F"_s));
    EXPECT_EQ(Options(u"options"_s), u"RV15F"_s);
    EXPECT_FALSE(ui.Shows(u"finishes"_s));
    // Unlike the handrail and the skirting, the screen does not recall PT1, chosen before it was
    // switched off. It returns with PT3, the first finish in its list.
    Press(u"switch"_s);
    EXPECT_EQ(Choice(MediaScreen), u"RV15F:PT3"_s);
    EXPECT_EQ(Positions(MediaScreen), u"D1"_s);
    EXPECT_TRUE(IsBuilt(u"RV15F"_s));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(AccessoriesJourney, TheLintelScreenComesAndGoesWithTheSwingPanel)
{
    Open(u"altavo-500"_s, u"N104"_s);
    OpenAccessory(ui, u"screens"_s);
    Press(u"switch"_s);
    Press(u"QMR29S button"_s);
    EXPECT_EQ(Options(u"finishes"_s), u"PT3* F"_s);
    EXPECT_EQ(Choice(MediaScreen), u"QMR29S:PT3"_s);
    EXPECT_EQ(Positions(MediaScreen), u"AX"_s);
    EXPECT_TRUE(IsBuilt(u"QMR29S"_s));

    // The editors are closed first because the panel is changed from the edit menu. The button
    // names WQL330, but the design ends up with WQL330FH.
    CloseEditors(ui);
    OpenFromEditMenu(ui, u"cop"_s);
    Press(u"familyButton"_s);
    Press(u"WQL330 button"_s);
    Press(u"selectButton"_s);
    EXPECT_EQ(Choice(COP), u"WQL330FH:F"_s);
    // The screen has to leave both the design and the built car, although no step here touches the
    // screen editor.
    EXPECT_EQ(Choice(MediaScreen), QString());
    EXPECT_FALSE(IsBuilt(u"QMR29S"_s));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

} // namespace
} // namespace Helvard::Testing
