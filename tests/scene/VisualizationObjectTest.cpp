/*
 * Places objects on bare nodes and checks what the constructor makes of them: which materials fill
 * the slots, where the object stands and which way it faces, and which hide group it belongs to. A
 * mesh definition carries the finishes and the placement, and the material manager, shared by all
 * objects of a test, turns finishes into materials. Later tests follow an object after its
 * creation, as it takes its own material, receives a late texture, hangs on a socket or pulses as
 * a placeholder.
 */
#include "AssetsFixture.h"

#include "platform/graphics/ShaderNames.h"
#include "scene/materials/MaterialManager.h"
#include "scene/visualization/VisualizationObject.h"
#include "support/Geometry.h"
#include "support/TestBackend.h"

#include <QSignalSpy>

namespace Helvard::Visualization {
namespace {

using namespace AssetDefinitions;
using namespace Testing;
namespace Property = Graphics::Property;

class VisualizationObjectTest : public AssetsFixture {
protected:
    // Name and number are the same text, so a material's name shows which finish a slot received.
    static MaterialDefinitionPtr Finish(int slotNumber)
    {
        return std::make_shared<MaterialDefinition>(
            MaterialDefinition{.name = QString::number(slotNumber), .color = Qt::white, .materialId = slotNumber});
    }

    static TextureDefinitionPtr Map(const QString& file, bool triplanar = false)
    {
        return std::make_shared<TextureDefinition>(file, file, 1, 1, QVector2D(2, 3), QVector2D(0.5F, 0), 0, triplanar);
    }

    // Makes one imported material for each slot name, as a loaded model would bring them. The
    // constructor then replaces them by the definition's finishes, so the names matter only for
    // the matching.
    std::unique_ptr<VisualizationObject> Place(const MeshDefinitionPtr& definition,
                                               const QStringList& slotNames = {"M1"})
    {
        std::vector<Graphics::MaterialPtr> imported;
        for (const QString& name : slotNames)
            imported.push_back(std::make_shared<Graphics::Material>(Graphics::Shader::Main, name));
        const Graphics::NodePtr node = Graphics::Node::Create();
        node->SetMaterials(imported);
        return std::make_unique<VisualizationObject>(node, definition, materials);
    }

    // Positions are strings in centimetres, while the scene is in metres. The letter of the wall
    // position decides the hide group, as "B1" gives "b".
    static MeshDefinitionPtr PlacedAt(const QStringList& centimetres, const QString& wallPosition)
    {
        MeshDefinitionPtr definition = Definition("Part");
        definition->transformation = std::make_shared<Data::Transformation>("placement");
        definition->transformation->position = centimetres;
        definition->transformation->positions = QStringList{wallPosition};
        return definition;
    }

    MaterialManager materials;
};

TEST_F(VisualizationObjectTest, SlotsAreMatchedByNumberThenByPlaceThenFallToTheFirst)
{
    // Finishes are listed as 12, 1, 2, so the first is not number 1. "M1_2" would get 1 by its
    // place, yet 12 is expected, the number its digits form. In the last row no name matches:
    // places one and two get finishes 1 and 2, and place three, having no finish 3, falls to the
    // first, 12.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"M2", "M1"}, "2 1"}, {{"M1_2"}, "12"}, {{"steel", "M7", "M7"}, "1 2 12"}};
    for (const auto& [slotNames, expected] : cases) {
        const MeshDefinitionPtr definition = Definition("Wall");
        definition->materialDefinitions = {Finish(12), Finish(1), Finish(2)};
        const auto wall = Place(definition, slotNames);
        QStringList chosen;
        for (const Graphics::MaterialPtr& material : wall->SceneNode().Materials())
            chosen << material->Name().section(' ', 1);
        EXPECT_EQ(chosen.join(' '), expected);
    }
    // Only one problem is logged in all, although three slots in the last row have no match by
    // number.
    EXPECT_THAT(log.Problems(), testing::SizeIs(1));
}

TEST_F(VisualizationObjectTest, OccludersDiffusersAndUnknownShadersGetTheirOwnMaterials)
{
    // Returns the material by value, so it outlives the object, which is gone when the lambda
    // returns.
    const auto materialOf = [this](const QString& component, const MaterialDefinitionPtr& finish) {
        const MeshDefinitionPtr definition = Definition("Part", component);
        definition->materialDefinitions = {finish};
        return Place(definition)->SceneNode().Materials().at(0);
    };
    EXPECT_EQ(materialOf("doors-c-occlude-box", Finish(1)), materials.OcclusionMaterial());

    const MaterialDefinitionPtr diffuser = Finish(2);
    diffuser->emissiveColor = QColor(50, 50, 50);
    const Graphics::MaterialPtr glowing = materialOf("VZ151", diffuser);
    // The diffuser's base is black, so what it shows comes from its emission.
    EXPECT_EQ(glowing->FindVector(Property::BaseColor), QVector4D(0, 0, 0, 1));
    EXPECT_EQ(glowing->FindFloat(Property::EmissiveIntensity), 1);

    const MaterialDefinitionPtr odd = Finish(3);
    odd->shaderName = "Toon";
    EXPECT_EQ(materialOf("WALLC", odd), materials.DefaultMaterial());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Unknown shader Toon assigned to 3"));
}

TEST_F(VisualizationObjectTest, EqualDefinitionsShareAMaterialUntilAnObjectTakesItsOwn)
{
    AddContent("oak.png", Png(Qt::darkYellow));
    const MaterialDefinitionPtr oak = Finish(1);
    oak->map = Map("oak.png", true);
    oak->normalMap = Map("missing.png");
    const Graphics::MaterialPtr shared = materials.GetMaterial(oak, "test");
    EXPECT_EQ(shared->FindTexture(Property::BaseMap)->Image().pixelColor(0, 0), Qt::darkYellow);
    // The map also carries the pair (0.5, 0), but the last two numbers stay 0 for this triplanar
    // map.
    EXPECT_EQ(shared->FindVector(Property::BaseMapTiling), QVector4D(2, 3, 0, 0));
    EXPECT_TRUE(shared->HasKeyword(Graphics::Keyword::TriplanarAlbedo));
    // A normal map that cannot be found leaves its slot empty and does not spoil the rest of the
    // material.
    EXPECT_EQ(shared->FindTexture(Property::BumpMap), nullptr);
    EXPECT_FALSE(shared->FindFloat(Property::Opacity));

    const MeshDefinitionPtr definition = Definition("Wall");
    // A copy of the definition, so the sharing cannot rest on both using the same pointer.
    definition->materialDefinitions = {std::make_shared<MaterialDefinition>(*oak)};
    const auto wall = Place(definition);
    EXPECT_EQ(wall->SceneNode().Materials().at(0), shared);

    // Asking for the main material gives the object one of its own. The change shows on its node
    // but must not reach the shared material, which other objects may use.
    wall->MainMaterial()->SetFloat(Property::BaseContrast, 0.5F);
    EXPECT_EQ(wall->SceneNode().Materials().at(0)->FindFloat(Property::BaseContrast), 0.5F);
    EXPECT_FALSE(shared->FindFloat(Property::BaseContrast));
    materials.CleanUp();
    // The test still holds the old material, so a new one cannot happen to get the same address.
    EXPECT_NE(materials.GetMaterial(oak, "test"), shared);
}

TEST_F(VisualizationObjectTest, AnObjectsOwnMaterialTakesUpAMapThatArrivesLater)
{
    TestBackend backend;
    AddContentStillToCome(backend, {{u"maps/light.png"_s, Png(Qt::red)}});

    const MaterialDefinitionPtr lit = Finish(1);
    lit->lightMap = Map("maps/light.png");
    const MeshDefinitionPtr definition = Definition("Wall");
    definition->materialDefinitions = {lit};
    const auto wall = Place(definition);
    const Graphics::MaterialPtr own = wall->MainMaterial();
    own->SetFloat(Property::BaseContrast, 0.5F);
    EXPECT_EQ(own->FindTexture(Property::LightMap), nullptr);

    // Must be listening before the faults are cleared, or the texture could arrive unnoticed.
    const QSignalSpy arrived(&assets, &Assets::AssetManager::TextureArrived);
    backend.ClearFaults();
    ASSERT_TRUE(time.StepUntil([&] { return !arrived.isEmpty(); }, 30));
    // The arrival alone does not fill the slot; the refresh hands the texture to the materials
    // that use it, including those an object has taken for itself.
    EXPECT_TRUE(materials.RefreshTexture(u"maps/light.png"_s));
    ASSERT_NE(own->FindTexture(Property::LightMap), nullptr);
    EXPECT_EQ(own->FindTexture(Property::LightMap)->Image().pixelColor(0, 0), Qt::red);
    EXPECT_EQ(own->FindFloat(Property::BaseContrast), 0.5F) << "What the object changed stays";
}

TEST_F(VisualizationObjectTest, OnlyPosesThatNoTransformationGaveAreTurnedHalfWayRound)
{
    const MeshDefinitionPtr own = Definition("Part");
    own->mesh->position = QStringList{"100", "0", "200"};
    const auto turned = Place(own);
    // Half a turn about the vertical axis negates x and z, so (100, 0, 200) in centimetres becomes
    // (-1, 0, -2) in metres.
    EXPECT_THAT(turned->SceneNode().WorldPosition(), IsAt(-1, 0, -2));
    EXPECT_THAT(turned->SceneNode().Forward(), IsAt(0, 0, -1));

    const MeshDefinitionPtr screen = PlacedAt({"100", "0", "-200"}, "B1");
    screen->transformation->componentTypes = QStringList{"TYP_CAR_MEDIASCREEN"};
    const auto placed = Place(screen);
    // With a transformation only z changes sign, -200 becoming 2, and the object is not turned.
    // The media screen on wall B also stands 0.01 further along x than the 1.0 it was given.
    EXPECT_THAT(placed->SceneNode().WorldPosition(), IsAt(1.01F, 0, 2));
    EXPECT_THAT(placed->SceneNode().Forward(), IsAt(0, 0, 1));
    EXPECT_EQ(screen->HideGroup(), "b");
}

TEST_F(VisualizationObjectTest, ASocketPartTurnsWithItsParentAndLeavesTheSceneWhenItEnds)
{
    const MeshDefinitionPtr panel = PlacedAt({"50", "100", "0"}, "D1");
    // Rotations are in radians, here a quarter turn about the vertical axis.
    panel->transformation->rotation = QStringList{"0", "1.5707963", "0"};
    const auto cop = Place(panel);
    auto display = Place(Definition("Display"));

    display->SetSocketPositionAndRotation(*cop, QVector3D(0, 0.5F, 0.1F), QQuaternion());
    // The parent's quarter turn carries the socket's 0.1 from z to x, so 0.5 + 0.1 gives 0.6, and
    // the height is 1 + 0.5.
    EXPECT_THAT(display->SceneNode().WorldPosition(), IsAt(0.6F, 1.5F, 0));
    EXPECT_THAT(display->SceneNode().Forward(), IsAt(1, 0, 0));
    // The display has no placement of its own and takes the group of its parent on wall D.
    EXPECT_EQ(display->MeshDefinition()->HideGroup(), "d");
    EXPECT_EQ(VisualizationObject::Of(*cop->SceneNode().Children().at(0)), display.get());

    // Ending the object must also take its node off the parent, or the parent would go on showing
    // a part without an object.
    display.reset();
    EXPECT_TRUE(cop->SceneNode().Children().empty());
}

TEST_F(VisualizationObjectTest, OnlyThePlaceholderOfAMissingMeshPulsesAndTurns)
{
    const MeshDefinitionPtr missing = Definition("Missing");
    const VisualizationObject placeholder(assets.GetMeshInstance(*missing), missing, materials);
    const auto found = Place(Definition("Found"));

    // The time adds up: the scale is 0.75 after half a second and 1.25 after one and a half, so it
    // swings round 1.
    time.Advance(0.5);
    EXPECT_NEAR(placeholder.SceneNode().LocalScale().x(), 0.75F, 0.05F);
    EXPECT_GT(std::abs(placeholder.SceneNode().Forward().x()), 0.3F);
    time.Advance(1);
    EXPECT_NEAR(placeholder.SceneNode().LocalScale().x(), 1.25F, 0.1F);

    EXPECT_THAT(found->SceneNode().LocalScale(), IsAt(1, 1, 1));
    // The object that was found only has the fixed half turn of a part without a transformation,
    // and time does not change it.
    EXPECT_THAT(found->SceneNode().Forward(), IsAt(0, 0, -1));
}

} // namespace
} // namespace Helvard::Visualization
