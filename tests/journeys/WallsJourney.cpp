/*
 * Tests the dropdown and the tabbed wall editor from the menu or a tap on the car to the finished
 * design. What both must do alike is written once and run for each of them; the rules that differ
 * by editor or product have tests of their own. A test opens a predesign, enters a wall, picks
 * finishes or presses controls, and then compares the marks in the editor, the choices in the
 * design and often the picture of the car. Expected values depend on the finishes a predesign
 * starts with, so changing a predesign means revisiting them. The tours at the end only take
 * pictures.
 */
#include "WallEditing.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/ui/Items.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using namespace DataConstants::ComponentType;
using enum WallEditor;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The predesigns, by their article codes.
const QString Fjord = u"N101"_s;   // deep; LP1, LW1, LP1
// Three finishes in a row belong to the walls B, C and D in that order, so this car has LT1 on its
// sides and LP4 at the back.
const QString Tide = u"N103"_s;    // wide; LT1, LP4, LT1; a neutral linear-light ceiling
const QString Birch = u"N104"_s;   // wide; every wall in panels
const QString Metro = u"U201"_s;   // deep; F, ST4, F
const QString Loft = u"U202"_s;    // wide; LT2, LW4, LT2 in rows; a warm linear-light ceiling
const QString Salon = u"C301"_s;   // wide; LW3, LW3 | GA3 | LW3, LW3; a black marble floor
const QString Regent = u"C302"_s;  // wide; DECO1
const QString Atrium = u"C303"_s;  // deep; a glass back wall in its frame
const QString Library = u"C304"_s; // square; LW6 all round, a travertine floor

class Walls : public WallEditing {
protected:
    // Runs after every test and tour built on this class, so a problem in the log fails even one
    // whose own checks pass.
    void TearDown() override { EXPECT_THAT(log.Problems(), IsEmpty()); }
};

class EitherWallEditor : public Walls, public testing::WithParamInterface<WallEditor> {
protected:
    // Hides the inherited Open and fills in the editor from the test's parameter, so that a shared
    // test can't name one by mistake.
    void Open(const QString& product, const QString& sapId, const QString& country = u"DEU"_s)
    {
        Walls::Open(GetParam(), product, sapId, country);
    }
};

TEST_P(EitherWallEditor, OpensFromTheMenuAndChangesOneWallAndThePicture)
{
    Open(u"altavo-500"_s, Fjord);
    EditWall(u'B');
    EXPECT_EQ(Title(), u"Right wall");
    EXPECT_THAT(Marked(), ElementsAre(u"LP1"_s));
    QQuickItem& marked = ui.Find(u"LP1 button"_s);
    // Compares addresses: a press at the button's centre must reach this very button, which fails
    // when it is scrolled away or covered.
    EXPECT_EQ(UI::PressTargetAt(ui.Find(u"wallEditor"_s), UiDriver::CentreOf(marked)), &marked) << "it is in view";
    EXPECT_THAT(Offered(), Not(Contains(u"GA1"_s)));
    EXPECT_FALSE(ui.Shows(u"panelingSelector"_s)) << "the side walls of a deep car have no panels";

    const QImage before = CarPicture();
    Pick(u"ST4"_s);
    EXPECT_THAT(Marked(), ElementsAre(u"ST4"_s));
    // The three finishes are read as one string, B, C and D, which shows the change to B and that
    // C and D kept theirs.
    EXPECT_EQ(Wall(u'B') + Wall(u'C') + Wall(u'D'), u"ST4LW1LP1");
    EXPECT_NE(CarPicture(), before);

    // Opened through the menu, the editor closes the same way: first to the picker, then to the
    // edit panel.
    ui.Tap(u"wallEditor/backButton"_s);
    ui.Tap(u"wallPicker/backButton"_s);
    EXPECT_EQ(CurrentState(), StateType::EditPanel);
}

TEST_P(EitherWallEditor, FollowsTapsOnTheCarAndLeavesTheBackKeyWorking)
{
    Open(u"altavo-500"_s, Tide);
    // Tapped while no editor is open, so this one tap has to open it.
    TapOnCar(u'C');
    ASSERT_EQ(CurrentState(), StateType::EditWall);
    EXPECT_THAT(Marked(), ElementsAre(u"LP4"_s));

    TapOnCar(u'D');
    EXPECT_EQ(Title(), u"Left wall");
    EXPECT_THAT(Marked(), ElementsAre(u"LT1"_s));

    // Back to the car, where the editor was opened from: the second wall took over the editor, not a screen.
    ui.Tap(u"wallEditor/backButton"_s);
    EXPECT_EQ(CurrentState(), StateType::Design);
    EXPECT_FALSE(ui.Shows(u"wallPicker"_s));
}

TEST_P(EitherWallEditor, GivesEachPanelItsOwnFinishAndJoinsThemAgain)
{
    Open(u"n-altavo"_s, Tide, u"SGP"_s);
    EditWall(u'D');
    Press(u"panelingOn"_s);
    const QImage before = CarPicture();
    Pick(u"LW4"_s);
    // Dividing a wall gives each panel the wall's finish and selects the left one, so the first
    // pick changes panel 1 alone.
    EXPECT_EQ(Wall(u'D'), u"LW4|LT1|LT1");
    EXPECT_NE(CarPicture(), before);

    Press(u"panelRight"_s);
    EXPECT_THAT(Marked(), ElementsAre(u"LT1"_s));
    Pick(u"LW4"_s);
    EXPECT_EQ(Wall(u'D'), u"LW4|LT1|LW4");

    // Leaves the editor and enters it again; the selection is back at the left panel, although the
    // right one was selected last.
    EditWall(u'D');
    EXPECT_TRUE(IsMarked(u"panelLeft"_s));
    EXPECT_THAT(Marked(), ElementsAre(u"LW4"_s));
    Press(u"panelCenter"_s);
    Pick(u"ST2"_s);
    // Before joining, the wall reads LW4|ST2|LW4. The whole wall takes ST2 from the selected
    // centre panel, not the finish that two of the three wear.
    Press(u"panelingOff"_s);
    EXPECT_EQ(Wall(u'D'), u"ST2");
    EXPECT_THAT(Marked(), ElementsAre(u"ST2"_s));

    EditWall(u'C');
    Press(u"panelingOn"_s);
    // Both outer panels of the back wall are selected as one, so a single pick changes 1 and 2 and
    // leaves X.
    Press(u"panelSides"_s);
    Pick(u"LW1"_s);
    EXPECT_EQ(Wall(u'C'), u"LW1|LP4|LW1");
    EXPECT_EQ(Wall(u'B'), u"LT1");
}

TEST_P(EitherWallEditor, ChangesAllWallsOfAProductWithoutAWallSelector)
{
    Open(u"brenvo"_s, Fjord);
    // A selection left over from the floor must not decide what the wall editor shows or changes.
    Data::DataStore::Instance().SetSelectedComponentType(Floor);
    EditWall(u'D');
    EXPECT_EQ(Wall(u'B') + Wall(u'C') + Wall(u'D'), u"LP1LW1LP1") << "opening changes nothing";
    // One pick changes all walls in either editor, but only the dropdown editor says so in its
    // title.
    EXPECT_EQ(Title(), GetParam() == Dropdown ? u"Walls"_s : u"Left wall"_s);
    EXPECT_THAT(Offered(), Not(Contains(u"LW7"_s))) << "this release withholds it";
    EXPECT_FALSE(ui.Shows(u"My finishes"_s));

    Pick(u"ST2"_s);
    EXPECT_EQ(Wall(u'B') + Wall(u'C') + Wall(u'D'), u"ST2ST2ST2");
    ui.Tap(u"wallEditor/backButton"_s);
    EXPECT_EQ(CurrentState(), StateType::EditPanel);
}

TEST_P(EitherWallEditor, LeavesABlankWallBlankUntilAFinishIsPicked)
{
    Open(u"altavo-500"_s, Tide);
    // Written straight into the design before the editor opens, so the editor has to cope with a
    // finish that matches none of its buttons.
    CurrentDesign().TryGetComponentOfType(WallC)->finish = u"none"_s;
    EditWall(u'C');
    EXPECT_EQ(Wall(u'C'), u"none");
    Press(u"panelingOn"_s);
    Press(u"panelCenter"_s);
    EXPECT_THAT(Marked(), IsEmpty());
    Pick(u"F"_s);
    // Dividing carries the blank over to the panels, and the pick fills only the selected one.
    EXPECT_EQ(Wall(u'C'), u"none|F|none");
}

TEST_P(EitherWallEditor, FramesAGlassBackWallAndKeepsTheFrameWhenASideWallChanges)
{
    Open(u"i-altavo"_s, Atrium, u"IND"_s);
    EditWall(u'B');
    Pick(u"LW1"_s);
    // The back wall of this predesign is glass in an ST2 frame, and a pick on a side wall must not
    // touch that frame.
    EXPECT_EQ(Choice(GlassWallFrame), u"GLASS_C_FRAME:ST2");

    EditWall(u'C');
    EXPECT_EQ(ui.Shows(u"panelingSelector"_s), GetParam() == Tabbed);
    EXPECT_THAT(Offered(), Not(Contains(u"GT1"_s)));
    Pick(u"LW1"_s);
    // Without glass the frame goes too, and its ST2 with it: the next glass wall gets a frame with
    // no finish. The ENA car below behaves differently and keeps the finish.
    EXPECT_EQ(Choice(GlassWallFrame), u"");
    Pick(u"GL1"_s);
    EXPECT_EQ(Choice(GlassWallFrame), u"GLASS_C_FRAME:");
}

TEST_P(EitherWallEditor, FramesTheBackWallWhileAnyPanelOfItIsGlass)
{
    Open(u"altavo-500"_s, Birch);
    EditWall(u'C');
    Press(u"panelSides"_s);
    Pick(u"GL1"_s);
    // The frame depends on the wall as a whole. It comes with the first glass panel and goes only
    // when none of the three is glass any more, whichever of them is selected.
    EXPECT_EQ(Wall(u'C'), u"GL1|LW7|GL1");
    EXPECT_EQ(Choice(GlassWallFrame), u"GLASS_C_FRAME:");
    EXPECT_TRUE(IsBuilt(u"GLASS_C_FRAME"_s));

    Press(u"panelCenter"_s);
    Pick(u"LW1"_s);
    EXPECT_EQ(Choice(GlassWallFrame), u"GLASS_C_FRAME:") << "the outer panels are still glass";
    Press(u"panelSides"_s);
    Pick(u"LW2"_s);
    EXPECT_EQ(Choice(GlassWallFrame), u"");
    EXPECT_FALSE(IsBuilt(u"GLASS_C_FRAME"_s));

    // The reverse case: the centre turns to glass first, and a pick of wood for the outer panels
    // must leave the frame standing.
    Press(u"panelCenter"_s);
    Pick(u"GL2"_s);
    Press(u"panelSides"_s);
    Pick(u"LW1"_s);
    EXPECT_EQ(Wall(u'C'), u"LW1|GL2|LW1");
    EXPECT_EQ(Choice(GlassWallFrame), u"GLASS_C_FRAME:") << "the middle panel is glass";
    EXPECT_TRUE(IsBuilt(u"GLASS_C_FRAME"_s));
}

TEST_P(EitherWallEditor, DeletingAPhotoFinishRestoresExactlyWhatWoreIt)
{
    Open(u"altavo-500"_s, Birch);
    StorePhotoFinish(u"clay"_s);
    // Two finishes are stored, so that deleting the first still leaves one and the hint for an
    // empty list stays hidden.
    StorePhotoFinish(u"brick"_s);
    EditWall(u'B');
    Pick(u"brick"_s);
    EditWall(u'C');
    Press(u"panelCenter"_s);
    Pick(u"clay"_s);
    Press(u"clay button/deleteButton"_s);
    // The second option keeps the finish, so the wall must still wear it; the first option, used
    // below, deletes it.
    Press(u"finishRemovalPrompt/option2"_s);
    EXPECT_EQ(Wall(u'C'), u"LW2|clay|LW2");

    const QImage before = CarPicture();
    Press(u"clay button/deleteButton"_s);
    Press(u"finishRemovalPrompt/option1"_s);
    // The centre panel returns to the LW7 that the predesign gave it, while the wall with the
    // other photo finish stays as it is.
    EXPECT_EQ(Wall(u'C'), u"LW2|LW7|LW2");
    EXPECT_EQ(Wall(u'B'), u"brick|LW2|LP1");
    EXPECT_THAT(Marked(), ElementsAre(u"LW7"_s));
    EXPECT_NE(CarPicture(), before);
    EXPECT_FALSE(ui.Shows(u"customFinishHint"_s));

    // With a baseline that can't be found there is no earlier finish to go back to, and the
    // product's default, F, has to step in.
    CurrentDesign().baselineId = u"withdrawn"_s;
    // Deleted while the editor shows wall C, although it is worn on B: a deletion reaches walls
    // that aren't being edited.
    Press(u"brick button/deleteButton"_s);
    Press(u"finishRemovalPrompt/option1"_s);
    EXPECT_EQ(Wall(u'B'), u"F|LW2|LP1") << "the product's default";
    EXPECT_TRUE(ui.Shows(u"customFinishHint"_s));
    EXPECT_TRUE(Data::DataStore::Instance().CustomFinishes().empty());
}

TEST_P(EitherWallEditor, HandsThePhotoFlowThePanelsThatAreSelectedNow)
{
    Open(u"altavo-500"_s, Tide);
    // Held by reference, so that the check at the end reads the list as the import button left it.
    const QStringList& parts = Data::DataStore::Instance().SelectedComponentParts();
    EditWall(u'B');
    Press(u"panelingOn"_s);
    Press(u"panelCenter"_s);
    ShowCustomFinishes();
    // A plain tap and not Press, since the photo flow takes over from the editor.
    ui.Tap(u"importButton"_s);
    EXPECT_EQ(CurrentState(), StateType::CustomMaterialInputChoice);
    EXPECT_THAT(parts, ElementsAre(WallStructure::BX));
    // Only dividing has happened so far; handing over to the photo flow changes no finish.
    EXPECT_EQ(Wall(u'B'), u"LT1|LT1|LT1");
}

TEST_P(EitherWallEditor, HandsThePhotoFlowNoPanelsOfAnEarlierVisit)
{
    Open(u"altavo-500"_s, Tide);
    QStringList& parts = Data::DataStore::Instance().SelectedComponentParts();
    // Stands for a panel selected on an earlier visit. Wall D is whole here, so the list must be
    // empty when the photo flow starts, or the photo would be meant for a panel of wall B.
    parts = QStringList{WallStructure::BX};
    EditWall(u'D');
    ShowCustomFinishes();
    ui.Tap(u"importButton"_s);
    EXPECT_THAT(parts, IsEmpty());
}

// The lambda names the two runs of each shared test. Names must be unique, so a third editor would
// need its own, as all but Dropdown are called Tabbed here.
INSTANTIATE_TEST_SUITE_P(Walls, EitherWallEditor, testing::Values(Dropdown, Tabbed),
                         [](const auto& editor) { return editor.param == Dropdown ? "Dropdown" : "Tabbed"; });

using DropdownWallEditor = Walls;

TEST_F(DropdownWallEditor, ADecoPackageDecidesTheMaterialsOfTheBackWall)
{
    Open(Dropdown, u"altavo-300"_s, Regent);
    EditWall(u'C');
    // The predesign comes with DECO1, and the whole list is compared, so ordinary wall finishes
    // must be missing from it.
    EXPECT_THAT(Offered(), ElementsAre(u"GA1"_s, u"GA2"_s, u"GA3"_s, u"GM1"_s, u"GM2"_s));

    const QImage before = CarPicture();
    Press(u"currentDecoPackage"_s);
    EXPECT_TRUE(IsMarked(u"DECO1 button"_s));
    Press(u"DECO2 button"_s);
    EXPECT_EQ(Choice(DecoPackage), u"DECO2:");
    EXPECT_FALSE(ui.Shows(u"DECO2 button"_s));
    EXPECT_THAT(Offered(), Not(Contains(u"GA2"_s)));
    // When the new package doesn't have the old finish, the wall takes the first one on offer at
    // once. The tabbed editor waits for the next pick instead.
    EXPECT_EQ(Wall(u'C'), Offered().front());
    EXPECT_THAT(Marked(), ElementsAre(Wall(u'C')));
    EXPECT_NE(CarPicture(), before);
}

TEST_F(DropdownWallEditor, TheFrameOfAnEnaGlassWallHasItsOwnFinish)
{
    Open(Dropdown, u"altavo-500-ena"_s, Metro, u"USA"_s);
    EditWall(u'C');
    // The section is opened by hand, because the frame's finishes are looked at before any glass
    // is picked. They stay disabled until the wall is glass.
    Press(u"GLASS expander/header"_s);
    EXPECT_FALSE(ui.Find(u"frameFinishes"_s).isEnabled());
    Pick(u"GL1"_s);
    EXPECT_EQ(Choice(GlassWallFrame), u"GLASS_C_FRAME:F");

    const QImage before = CarPicture();
    Press(u"frameFinishes/ST5 button"_s);
    EXPECT_EQ(Choice(GlassWallFrame), u"GLASS_C_FRAME:ST5");
    EXPECT_EQ(Wall(u'C'), u"GL1");
    EXPECT_NE(CarPicture(), before);

    // Goes to wood and back to another glass: the frame returns with the ST5 chosen for it, not
    // with the F it had at first.
    Pick(u"LW1"_s);
    Pick(u"GL2"_s);
    EXPECT_EQ(Choice(GlassWallFrame), u"GLASS_C_FRAME:ST5");
    // Asked by name, because Marked leaves out the finishes of the frame.
    EXPECT_TRUE(IsMarked(u"frameFinishes/ST5 button"_s));
    EXPECT_FALSE(IsMarked(u"frameFinishes/F button"_s));
}

TEST_F(DropdownWallEditor, TheLaminateListFollowsTheWalls)
{
    Open(Dropdown, u"cirrel"_s, Fjord);
    EditWall(u'D');
    EXPECT_EQ(Title(), u"Side walls");
    EXPECT_TRUE(IsMarked(u"LL1 button"_s));
    Press(u"LL3 button"_s);
    EXPECT_EQ(Choice(LaminateList), u"LL3:LL3");
    // Goes back to LL1, so that the LL3 found after the next pick can only come from picking wood.
    Press(u"LL1 button"_s);

    Pick(u"LW2"_s);
    // This product edits its side walls together, so entering D changes B as well and leaves the
    // back wall alone.
    EXPECT_EQ(Wall(u'B') + Wall(u'C') + Wall(u'D'), u"LW2LW1LW2");
    EXPECT_EQ(Choice(LaminateList), u"LL3:LL3") << "wood takes only this one";
    EXPECT_TRUE(IsMarked(u"LL3 button"_s));
    EXPECT_FALSE(ui.Find(u"laminateLists"_s).isEnabled());
}

TEST_F(DropdownWallEditor, AHomeLiftHasTwoPanelsOnASideWallAndNoneAtTheBack)
{
    Open(Dropdown, u"home"_s, Fjord);
    EditWall(u'C');
    EXPECT_FALSE(ui.Shows(u"panelingSelector"_s));
    EditWall(u'B');
    Press(u"panelingOn"_s);
    Press(u"panelHomeliftRight"_s);
    const QImage before = CarPicture();
    Pick(u"ST4"_s);
    // The design still stores three panels. The home lift's right panel covers X and 2, so one
    // pick fills both.
    EXPECT_EQ(Wall(u'B'), u"LP1|ST4|ST4");
    EXPECT_NE(CarPicture(), before);
}

using TabbedWallEditor = Walls;

TEST_F(TabbedWallEditor, AHomeLiftNeverMixesLaminateAndAWholeWallLosesItsPanels)
{
    Open(Tabbed, u"home"_s, Fjord);
    EditWall(u'B');
    Press(u"panelingOn"_s);
    // Going from laminate to steel on one panel changes all three, since the two may not share a
    // wall. ST4 after ST2 stays within steel and changes only the selected panel, and LW1 spreads
    // to all again.
    Pick(u"ST2"_s);
    EXPECT_EQ(Wall(u'B'), u"ST2|ST2|ST2");
    Pick(u"ST4"_s);
    EXPECT_EQ(Wall(u'B'), u"ST4|ST2|ST2");
    Pick(u"LW1"_s);
    EXPECT_EQ(Wall(u'B'), u"LW1|LW1|LW1");
    EXPECT_TRUE(IsMarked(u"panelAll"_s));

    Press(u"panelingOff"_s);
    const QImage before = CarPicture();
    Pick(u"LP4"_s);
    // Once joined, the wall is read as a single finish, with no trace of its three panels.
    EXPECT_EQ(Wall(u'B'), u"LP4");
    EXPECT_NE(CarPicture(), before);
}

TEST_F(TabbedWallEditor, ADecoPackageDecidesTheTabsAndLeavesTheFinishToTheNextPick)
{
    Open(Tabbed, u"add-on-deco"_s, Fjord);
    EditWall(u'C');
    // This product starts with a package of its own, DECO0, under which the back wall still wears
    // LW1.
    EXPECT_EQ(Choice(DecoPackage), u"DECO0:");

    Press(u"currentDecoPackage"_s);
    Press(u"DECO2 button"_s);
    EXPECT_THAT(Offered(), ElementsAre(u"GM1"_s, u"GM2"_s));
    Press(u"currentDecoPackage"_s);
    Press(u"DECO1 button"_s);
    EXPECT_THAT(Offered(), ElementsAre(u"GA1"_s, u"GA2"_s, u"GA3"_s));
    EXPECT_EQ(Choice(DecoPackage), u"DECO1:");
    // The wall keeps LW1 even though neither package offers it; only the pick that follows
    // replaces it.
    EXPECT_EQ(Wall(u'C'), u"LW1");

    Pick(u"GA1"_s);
    EXPECT_EQ(Wall(u'C'), u"GA1");
}

TEST_F(TabbedWallEditor, OffersTheLaminateListsOnEveryTab)
{
    Open(Tabbed, u"cirrel"_s, Fjord);
    EditWall(u'D');
    EXPECT_EQ(Title(), u"Side walls");
    Press(u"LL3 button"_s);
    EXPECT_EQ(Choice(LaminateList), u"LL3:LL3");

    Pick(u"ST2"_s);
    EXPECT_EQ(Wall(u'B') + Wall(u'C') + Wall(u'D'), u"ST2LW1ST2");
    // The mark is read after a pick of steel, so the list and its selection must hold beyond the
    // laminate tab.
    EXPECT_TRUE(IsMarked(u"LL3 button"_s));
}

TEST_F(TabbedWallEditor, AnEnaCarHasGlassOnlyAtTheBack)
{
    Open(Tabbed, u"altavo-500-ena"_s, Metro, u"USA"_s);
    EditWall(u'C');
    EXPECT_THAT(Offered(), Contains(u"GL1"_s));
    EditWall(u'B');
    EXPECT_THAT(Offered(), Not(Contains(u"GL1"_s)));
    // The second EditWall went through the picker, so that is where the back key returns to.
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::SelectWall);
}

class WallsTour : public Walls {
protected:
    /// A step nearer than the editor's own framing, so that the car fills the picture.
    void SnapNearer(const QString& name)
    {
        // The wheel turns over the upper quarter of the window, on the car and not on the editor's
        // panel.
        ui.Wheel(QPointF(options.windowSize.width() / 2.0, options.windowSize.height() / 4.0), 1);
        SnapAbovePanel(name);
    }
};

TEST_F(WallsTour, Dropdown)
{
    Open(Dropdown, u"altavo-500"_s, Birch);
    EditWall(u'B');
    Snap(u"walls-panels"_s);
    ui.Tap(u"wallEditor/backButton"_s);
    Snap(u"walls-picker"_s);
    EditWall(u'C');
    Press(u"panelingOff"_s);
    ShowCustomFinishes();
    Snap(u"walls-own-finishes-empty"_s);
    StorePhotoFinish(u"Clay"_s);
    // Leaves the editor and opens it again, because the finish was stored behind its back while it
    // was open.
    EditWall(u'C');
    Pick(u"Clay"_s);
    Snap(u"walls-own-finishes"_s);
    Press(u"deleteButton"_s);
    Snap(u"walls-delete-finish"_s);
}

TEST_F(WallsTour, DropdownExtras)
{
    Open(Dropdown, u"altavo-300"_s, Regent);
    EditWall(u'C');
    Snap(u"walls-deco"_s);
    Press(u"currentDecoPackage"_s);
    Snap(u"walls-deco-open"_s);

    // Each Open starts again from the home screen, so the parts of this tour don't build on one
    // another.
    Open(Dropdown, u"cirrel"_s, Fjord);
    EditWall(u'D');
    Press(u"LL3 button"_s);
    Snap(u"walls-laminate-lists"_s);

    Open(Dropdown, u"home"_s, Fjord);
    EditWall(u'D');
    Press(u"panelingOn"_s);
    Pick(u"ST4"_s);
    Snap(u"walls-home-lift"_s);
}

TEST_F(WallsTour, DropdownGlassFrame)
{
    Open(Dropdown, u"altavo-500-ena"_s, Atrium, u"USA"_s);
    EditWall(u'C');
    // The back wall of this predesign is already glass, so the frame's finishes can be pressed
    // without picking glass first.
    Press(u"frameFinishes/ST5 button"_s);
    Snap(u"walls-glass-frame"_s);
}

TEST_F(WallsTour, Tabbed)
{
    Open(Tabbed, u"altavo-500"_s, Birch);
    EditWall(u'C');
    Press(u"panelCenter"_s);
    Snap(u"walls-tabbed-panels"_s);
    ShowCustomFinishes();
    Snap(u"walls-tabbed-own-finishes"_s);

    Open(Tabbed, u"add-on-deco"_s, Fjord);
    EditWall(u'C');
    Snap(u"walls-tabbed-deco"_s);

    Open(Tabbed, u"home"_s, Fjord);
    EditWall(u'D');
    // Steel goes on the whole wall before it is divided. From laminate, the ST4 below would spread
    // to all panels and the picture would show no difference between them.
    Pick(u"ST2"_s);
    Press(u"panelingOn"_s);
    Pick(u"ST4"_s);
    Snap(u"walls-tabbed-home-lift"_s);
}

// A wood, a stone, a brass and a steel car, seen as the back-wall editor frames them: the README's pictures.
TEST_F(WallsTour, BrochureCars)
{
    Open(Dropdown, u"altavo-500"_s, Library);
    EditWall(u'C');
    SnapNearer(u"brochure-wood"_s);

    Open(Dropdown, u"altavo-500"_s, Atrium);
    EditWall(u'C');
    // Replaces the glass back wall, so that the picture shows stone.
    Pick(u"GA3"_s);
    SnapNearer(u"brochure-stone"_s);

    Open(Dropdown, u"altavo-500"_s, Salon);
    // The back wall comes last, because the picture is taken from whichever editor is open at the
    // end.
    for (const QChar wall : {u'B', u'D', u'C'}) {
        EditWall(wall);
        // Some walls of this predesign are in panels; joined first, each takes the brass with one
        // pick.
        Press(u"panelingOff"_s);
        Pick(u"ST5"_s);
    }
    SnapNearer(u"brochure-brass"_s);

    Open(Dropdown, u"altavo-500"_s, Metro);
    EditWall(u'C');
    SnapNearer(u"brochure-steel"_s);
}

// The two cars lit by linear lights, a cool and a warm one, seen as the brochure's cars are.
TEST_F(WallsTour, LinearLights)
{
    for (const auto& [design, picture] :
         {std::pair(Tide, u"linear-lights-cool"_s), std::pair(Loft, u"linear-lights-warm"_s)}) {
        // Opened anew for each design, so both pictures start from the same framing.
        Open(Dropdown, u"altavo-500"_s, design);
        EditWall(u'C');
        SnapNearer(picture);
    }
}

} // namespace
} // namespace Helvard::Testing
