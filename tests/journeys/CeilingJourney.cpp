/*
 * Edits the ceiling through its editor and compares three things: the options on offer, the parts
 * held by the current design and the parts of the car in the scene. Design and scene are read
 * separately because an edit can reach the one without the other. In the option lists a star marks
 * the chosen entry. The products, predesigns and countries are picked so that different lights,
 * diffusers and finishes are on offer.
 */
#include "CarEditing.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/definitions/MeshDefinition.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "scene/SceneManager.h"
#include "scene/visualization/VisualizationObject.h"
#include "support/DesignSteps.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using DataConstants::ComponentType::Ceiling;
using testing::IsEmpty;

// Writes each part as type:finish with a space between parts, as in
// "COL_CAR_CEILING_LIGHT:LED_COOL". A ceiling without parts gives an empty string. The design must
// have a ceiling.
QString CeilingParts(const Data::Design& design)
{
    QStringList parts;
    for (const Data::PartPtr& part : design.TryGetComponentOfType(Ceiling)->parts)
        parts.append(part->type + u':' + part->finish);
    return parts.join(u' ');
}

class CeilingJourney : public CarEditing {
protected:
    /// Whether the car as it was last built has a part of that type.
    static bool HasPart(const QString& type)
    {
        // Looks through the part definitions of each object in the scene, not through the design,
        // so it sees a change only once the car has been rebuilt.
        return std::ranges::any_of(SceneManager::Instance().CurrentVisuals(), [&](const auto* object) {
            return std::ranges::any_of(object->MeshDefinition()->partDefinitions,
                                       [&](const auto& part) { return part.type == type; });
        });
    }
};

TEST_F(CeilingJourney, ModelFinishAndLightChangeTheCarAndLeaveThePredesignAlone)
{
    Open(u"altavo-500"_s, u"C304"_s);
    TapOnCar(Ceiling);
    ASSERT_EQ(CurrentState(), StateType::EditCeiling);
    EXPECT_EQ(Options(u"options"_s), u"VZ80* VZ88 VZ94 VZ97 VZ151 VZ70"_s);
    EXPECT_EQ(Options(u"finishes"_s), u"PT1* F ST2 ST3 ST4 MS1 PT3"_s);
    EXPECT_EQ(Options(u"lights"_s), u"LED_NEUTRAL LED_WARM* LED_COOL"_s);

    EXPECT_TRUE(PressChangesPicture(u"LED_COOL toggle"_s));
    EXPECT_EQ(CeilingParts(CurrentDesign()), u"COL_CAR_CEILING_LIGHT:LED_COOL"_s);
    // The product's own design must still hold LED_WARM after the edit, which shows that the
    // editor changed only the current design.
    EXPECT_EQ(CeilingParts(*Data::DataStore::Instance().SelectedProduct()->FindDesign(u"library"_s)),
              u"COL_CAR_CEILING_LIGHT:LED_WARM"_s);
    EXPECT_TRUE(PressChangesPicture(u"PT3 button"_s));
    EXPECT_EQ(Choice(Ceiling), u"VZ80:PT3"_s);

    // A new model starts from its own defaults: the finish goes from PT3 back to PT1 and the light
    // from LED_COOL to LED_NEUTRAL. With no light to choose from, the list is hidden, yet the
    // design still holds the light part.
    EXPECT_TRUE(PressChangesPicture(u"VZ88 button"_s));
    EXPECT_EQ(Choice(Ceiling), u"VZ88:PT1"_s);
    EXPECT_EQ(CeilingParts(CurrentDesign()), u"COL_CAR_CEILING_LIGHT:LED_NEUTRAL"_s);
    EXPECT_FALSE(ui.Shows(u"lights"_s));

    // This model comes without any light or diffuser part for this product, whereas the next test
    // gets diffusers for the same model.
    Press(u"VZ151 button"_s);
    EXPECT_EQ(Options(u"finishes"_s), u"F* ST2 ST3 PT1"_s);
    EXPECT_EQ(CeilingParts(CurrentDesign()), QString());
    EXPECT_FALSE(ui.Shows(u"diffusers"_s));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CeilingJourney, TheDiffuserCeilingHasAChoiceOfDiffusersInSoc)
{
    Open(u"n-altavo"_s, u"C303"_s, u"CHN"_s);
    OpenFromEditMenu(ui, u"ceiling"_s);
    EXPECT_EQ(Options(u"diffusers"_s), u"DF1 DF2* DF3"_s);
    EXPECT_TRUE(PressChangesPicture(u"DF3 button"_s));
    EXPECT_EQ(CeilingParts(CurrentDesign()), u"MAT_CAR_CEILING_PANEL_GRAPHIC:DF3"_s);

    // The way through VZ80 drops the diffuser, so VZ151 comes with DF1 and not with the DF3 chosen
    // before.
    Press(u"VZ80 button"_s);
    EXPECT_FALSE(ui.Shows(u"diffusers"_s));
    Press(u"VZ151 button"_s);
    EXPECT_FALSE(ui.Shows(u"lights"_s));
    EXPECT_EQ(Options(u"diffusers"_s), u"DF1* DF2 DF3"_s);
    EXPECT_EQ(CeilingParts(CurrentDesign()), u"MAT_CAR_CEILING_PANEL_GRAPHIC:DF1"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CeilingJourney, TheRulesWithholdFinishesAndLights)
{
    Open(u"i-brenvo"_s, u"N101"_s, u"IND"_s);
    OpenFromEditMenu(ui, u"ceiling"_s);
    // MS1 is missing here, and LED_COOL from the lights below, though the first test is offered
    // both with another product.
    EXPECT_EQ(Options(u"finishes"_s), u"PT1* F ST2 ST3 ST4 PT3"_s);
    EXPECT_EQ(Options(u"lights"_s), u"LED_NEUTRAL* LED_WARM"_s);
}

TEST_F(CeilingJourney, ADiffuserThatTheEditorGivesTheCeilingIsBuiltAtOnce)
{
    Open(u"n-altavo"_s, u"C303"_s, u"CHN"_s);
    // Takes the parts away behind the editor's back and rebuilds the car, to get a ceiling that
    // lacks its diffuser.
    CurrentDesign().TryGetComponentOfType(Ceiling)->parts.clear();
    SceneManager::Instance().UpdateState(false);
    WaitForCar();
    // Without this, a diffuser found at the end might be left over from before the editor opened.
    ASSERT_FALSE(HasPart(u"MAT_CAR_CEILING_PANEL_GRAPHIC"_s));

    OpenFromEditMenu(ui, u"ceiling"_s);
    WaitForCar();
    // The gap is filled with DF1, not with the DF2 that the predesign had.
    EXPECT_EQ(CeilingParts(CurrentDesign()), u"MAT_CAR_CEILING_PANEL_GRAPHIC:DF1"_s);
    EXPECT_TRUE(HasPart(u"MAT_CAR_CEILING_PANEL_GRAPHIC"_s));
}

} // namespace
} // namespace Helvard::Testing
