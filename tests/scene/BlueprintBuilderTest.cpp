/*
 * Checks how a design and its product catalogue become a blueprint: which meshes are shown, which
 * material fills each slot, and where the rear door stands. The fixture registers one small
 * catalogue and opens its design; a test changes the design or product, builds again, and looks up
 * meshes by id. Each build reads the design afresh, so changes made in between take effect with
 * the next call of Build.
 */
#include "scene/blueprint/BlueprintBuilder.h"
#include "SampleCar.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/models/Model.h"
#include "support/Geometry.h"

namespace Helvard::Testing {
namespace {

using namespace AssetDefinitions;
using testing::ElementsAre;

// Holds at least one entry for each rule under test: meshes bound to a car shape, a tag or the
// absence of a component, a mesh that borrows another component's finish, numbered floor slots and
// a mixed finish. The expectations below quote its ids and numbers, so a change here has to be
// carried over to them.
constexpr auto Catalogue = R"({
  "id": "p",
  "components": [{"id": "DISPLAY", "finishingTypes": ["LIT"]}],
  "finishes": [{"id": "OAK"}, {"id": "STEEL"}, {"id": "AMBER", "types": ["LIT"]},
               {"id": "MIX", "custom": true, "mixed": true, "finishes": ["OAK", "STEEL"]}],
  "textures": [{"id": "grain", "file": {"url": "grain.png"}, "repeat": ["2", "3"]}, {"id": "light", "file": {"url": "l.png"}}],
  "materials": [
    {"id": "oak", "category": "master", "finish": "OAK", "map": "grain", "roughness": "0.7", "color": "0xFF0000",
     "metalness": "nan"},
    {"id": "steel", "category": "master", "finish": "STEEL", "metalness": "1", "normalMap": "grain"},
    {"id": "amber", "category": "master", "finish": "AMBER"},
    {"id": "wall", "category": "mesh", "mesh": "Wall", "lightMap": "light", "roughness": "0.2"},
    {"id": "wall-wide", "category": "mesh", "mesh": "Wall", "join": ["CAR_SHAPE.WIDE"]},
    {"id": "floor1", "category": "mesh", "mesh": "Floor", "materialId": "1"},
    {"id": "floor2", "category": "mesh", "mesh": "Floor", "materialId": "2"},
    {"id": "floor3", "category": "mesh", "mesh": "Floor", "materialId": "3"},
    {"id": "trim", "category": "mesh", "mesh": "Trim"},
    {"id": "display", "category": "mesh", "mesh": "Display"}],
  "models": [
    {"id": "car", "file": {"url": "car.glb"}, "meshes": [
      {"id": "wall", "name": "Wall", "component": ["WALLB"]},
      {"id": "wide-wall", "name": "Wall", "component": ["WALLB"], "carShapes": ["WIDE"]},
      {"id": "landing", "name": "Wall", "component": ["WALLB"], "tags": ["landing"]},
      {"id": "joined", "name": "Wall", "component": ["WALLB"], "join": ["!FLOOR"]},
      {"id": "floor", "name": "Floor", "component": ["FLOOR"]},
      {"id": "trim", "name": "Trim", "component": ["FLOOR"], "finishFrom": "WALLB"},
      {"id": "frame", "name": "Frame", "component": ["general"], "finish": "STEEL"}]},
    {"id": "unused", "meshes": [{"id": "rail", "component": ["RAIL"]}, {"id": "post", "component": ["general"]}]},
    {"id": "cop", "meshes": [
      {"id": "cop", "name": "Trim", "component": ["COP"]},
      {"id": "display", "name": "Display", "component": ["DISPLAY"], "part": ["DISPLAY"], "place": "top"}]},
    {"id": "door", "meshes": [{"id": "door", "name": "Trim", "component": ["1C"], "componentType": ["TYP_DOOR_C"]}]}],
  "designs": [{"id": "d", "carShape": "DEEP", "carType": "SINGLE", "components": [
    {"component": "WALLB", "componentType": "TYP_CAR_WALL_B", "finish": "OAK"},
    {"component": "FLOOR", "componentType": "TYP_CAR_FLOORING", "finish": "STEEL"}]}]
})";

class BlueprintOfADesign : public SampleCar {
protected:
    // The product must be registered before its design is opened. The log is cleared last, so that
    // only problems from building are seen.
    BlueprintOfADesign()
    {
        Studio::CarStudio::AddProduct(Catalogue);
        Open("d", "p");
        log.Clear();
    }

    /// The ids of the meshes.
    QString Build()
    {
        // The map is not emptied between builds. A mesh built again replaces its entry, one no
        // longer built stays from before, and of two meshes with the same id in one build the
        // later is kept. The returned text does list duplicates, in blueprint order.
        blueprint = BlueprintBuilder(product, design).Build();
        QStringList ids;
        for (const ModelDefinition& model : blueprint.modelDefinitions) {
            for (const MeshDefinitionPtr& mesh : model.meshesToUse) {
                ids.append(mesh->Id());
                meshes[mesh->Id().toStdString()] = mesh;
            }
        }
        return ids.join(u' ');
    }

    // Both lookups throw on an unknown mesh or slot, instead of quietly creating an entry as the
    // map's brackets would.
    const MaterialDefinition& Slot(const char* mesh, std::size_t index = 0)
    {
        return *meshes.at(mesh)->materialDefinitions.at(index);
    }

    // The reference points into a shared object and not into the vector, so it stays valid when
    // more components are added.
    Data::ComponentVisualization& Add(const QString& component, const QString& type)
    {
        return *design->components.emplace_back(
            std::make_shared<Data::ComponentVisualization>(component, type, u"STEEL"_s));
    }

    Blueprint blueprint;
    std::map<std::string, MeshDefinitionPtr> meshes;
};

TEST_F(BlueprintOfADesign, ShowsTheMeshesOfItsChoicesOnceForEachChoice)
{
    // The other meshes named "Wall" stay out: the design is DEEP and not WIDE, has no landing tag,
    // and does have a FLOOR. "frame" is general and belongs to no choice, hence its type of -1;
    // the general "post" is not listed, in a model where no other mesh fits a choice.
    EXPECT_EQ(Build(), u"wall floor trim frame"_s);
    EXPECT_EQ(meshes["frame"]->ComponentType(), u"-1"_s);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());

    // Two panels give "cop" twice, but only the first has a display part, so "display" comes once.
    Add(u"COP"_s, Type::COP).parts = {std::make_shared<Data::Part>(u"DISPLAY"_s, Type::COP, u""_s)};
    Add(u"COP"_s, Type::COP2);
    EXPECT_EQ(Build(), u"wall floor trim frame cop cop display"_s);
    // The part names no finish of its own. DISPLAY takes finishes of type LIT, and AMBER is the
    // one that has it.
    EXPECT_EQ(meshes["display"]->componentVisualization->ToString(), u"DISPLAY | TYP_COP_PRODUCT_1 | AMBER"_s);
}

TEST_F(BlueprintOfADesign, LaysTheMeshMaterialOverTheFinishAndSharesTextures)
{
    design->panelOrientation = u"HOR"_s;
    Build();

    // "wall-wide" is also a material for this mesh, but it is joined to the WIDE shape and adds no
    // second slot.
    ASSERT_EQ(meshes["wall"]->materialDefinitions.size(), 1);
    const MaterialDefinition& wall = Slot("wall");
    // The mesh material's 0.2 wins over the 0.7 of oak. It sets no colour or map, so those come
    // through from oak below.
    EXPECT_EQ(wall.roughness, 0.2F);
    EXPECT_EQ(wall.metalness, 0.5F) << "the default stands in for what is no number";
    EXPECT_EQ(wall.color, QColor(Qt::red));
    EXPECT_EQ(wall.map->repeat, QVector2D(2, 3));
    EXPECT_EQ(wall.lightMap->file, u"l.png"_s);
    EXPECT_EQ(wall.rotation, 90);

    // Compares pointers: oak's map and steel's normal map both name "grain" and must share one
    // definition. With "light" that makes two textures in the whole blueprint.
    EXPECT_EQ(Slot("floor").normalMap, wall.map);
    EXPECT_EQ(Slot("floor").rotation, 0);
    EXPECT_EQ(Slot("trim").map, wall.map) << "borrows the wall's finish";
    EXPECT_EQ(blueprint.textureDefinitions.size(), 2);
}

TEST_F(BlueprintOfADesign, AMixedFloorFillsEachSlotFromItsOwnFinish)
{
    // MIX lists OAK and STEEL, while the floor has slots 1 to 3. The first two take one finish
    // each; the third finds none, falls back to OAK with its roughness of 0.7, logs a warning for
    // index 2, and keeps its materialId of 3.
    Choice(Type::Floor).finish = u"MIX"_s;
    Build();

    EXPECT_EQ(Slot("floor", 0).roughness, 0.7F);
    EXPECT_EQ(Slot("floor", 1).metalness, 1);
    EXPECT_EQ(Slot("floor", 2).roughness, 0.7F);
    EXPECT_EQ(Slot("floor", 2).materialId, 3);
    // MIX itself is marked custom, but the slot takes its material from OAK, which is not.
    EXPECT_FALSE(Slot("floor").custom);
    EXPECT_TRUE(log.Has(LogLevel::Warning, u"Could not find material for slot 2"_s));
}

TEST_F(BlueprintOfADesign, APhotoShowsOnAPanelAndOnAMeshThatBorrowsIt)
{
    const QString id = u"PHOTO"_s;
    // Finish, material and texture are added under the same id, which is what ties the photo to
    // the finish.
    auto finish = std::make_shared<Data::Finish>();
    finish->id = id;
    finish->custom = true;
    product->TryAddFinish(finish);
    product->TryAddMaterial(Data::Material::CreateCustomMaterial(id, u"CUSTOM"_s, id, id, product->materials.front()));
    product->TryAddTexture(Data::Texture::CreateCustomTexture(id, u"photo.png"_s, {}));
    // Joins file and custom flag in one text, so that a photo taken for content, or the reverse,
    // fails the comparison.
    const auto picture = [](const MaterialDefinition& material) {
        return material.map->file + (material.custom ? u" as photo"_s : u" as content"_s);
    };

    Data::ComponentVisualization& wall = Choice(Type::WallB);
    // The panels all start as OAK and only the middle one is changed, so its neighbours show that
    // the photo does not spread.
    wall.parts = Data::ComponentVisualization::CreatePanelParts(wall.component, u"OAK"_s);
    wall.parts[1]->finish = id;
    Build();
    QStringList panels;
    for (const PartDefinition& part : meshes["wall"]->partDefinitions)
        panels.append(picture(*part.materialDefinition));
    EXPECT_THAT(panels, ElementsAre(u"grain.png as content"_s, u"photo.png as photo"_s, u"grain.png as content"_s));

    // Now the wall itself has the photo. "trim" belongs to FLOOR but has finishFrom WALLB, so it
    // must take over the file and the custom flag.
    wall.finish = id;
    Build();
    EXPECT_EQ(picture(Slot("trim")), u"photo.png as photo"_s);
}

TEST_F(BlueprintOfADesign, TheRearDoorStandsBehindTheBackWall)
{
    Add(u"1C"_s, Type::DoorC);
    Build();
    EXPECT_THAT(*meshes["door"]->mesh->ScenePosition(), IsAt(0, 0, -2.1115));

    // The door's depth depends on the car shape, so it has to be worked out anew for the second
    // build, which also replaces the "door" entry in the map.
    design->carShape = u"HOMELIFT_9_12_24"_s;
    Build();
    EXPECT_THAT(*meshes["door"]->mesh->ScenePosition(), IsAt(0, 0, -1.182));
}

} // namespace
} // namespace Helvard::Testing
