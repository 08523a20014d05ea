/*
 * Opens two car designs and takes a picture of the controls, ceiling and accessory editors at one
 * stage after another. Nothing is compared here: apart from a step that cannot be carried out, a
 * test fails through the log, which is checked when it ends.
 */
#include "CarEditing.h"
#include "support/DesignSteps.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

class PartEditorsTour : public CarEditing {
protected:
    void Look(const QString& name)
    {
        // Lets a second of the test's time pass, so the picture is not of the instant after a
        // press.
        time.Advance(1);
        Snap(name);
    }
    void TearDown() override { EXPECT_THAT(log.Problems(), testing::IsEmpty()); }
};

TEST_F(PartEditorsTour, ControlsCeilingAndAccessories)
{
    Open(u"altavo-500-ena"_s, u"C304"_s, u"USA"_s);
    OpenFromEditMenu(ui, u"cop"_s);
    Look(u"cop-1-closed"_s);
    Press(u"variantSection/header"_s);
    Look(u"cop-2-variants"_s);
    Press(u"finishSection/header"_s);
    Look(u"cop-3-finishes"_s);
    Press(u"familyButton"_s);
    Look(u"cop-4-families"_s);
    Press(u"WQN660 button"_s);
    Press(u"selectButton"_s);

    ui.PressBack();
    Press(u"ceilingButton"_s);
    Look(u"ceiling-1-lights"_s);

    ui.PressBack();
    Press(u"accessoriesButton"_s);
    Press(u"handrailsButton"_s);
    Look(u"handrail"_s);
    ui.PressBack();
    Press(u"skirtingButton"_s);
    Look(u"skirting"_s);
    ui.PressBack();
    Press(u"screensButton"_s);
    Look(u"screen-1-off"_s);
    Press(u"switch"_s);
    Look(u"screen-2-wall"_s);
    Press(u"QMR29S button"_s);
    Look(u"screen-3-lintel"_s);
}

TEST_F(PartEditorsTour, ClassicControlsAndDiffusers)
{
    // The JSON asks for the classic controls editor; the other test passes no such setting.
    Open(u"n-altavo"_s, u"C303"_s, u"CHN"_s, R"({"editors": {"cop": "classic"}})");
    OpenFromEditMenu(ui, u"cop"_s);
    Look(u"cop-5-classic-single"_s);
    Press(u"familyButton"_s);
    Press(u"WQL330 button"_s);
    Press(u"selectButton"_s);
    Look(u"cop-6-classic"_s);

    ui.PressBack();
    Press(u"ceilingButton"_s);
    Look(u"ceiling-2-diffusers"_s);
}

} // namespace
} // namespace Helvard::Testing
