/*
 * Opens sample designs, builds them into 3D cars and checks what stands in the scene by measuring
 * the boxes of the visible objects against the car's own box. Tests open a design, edit it or the
 * loaded rules, build, and then find objects through filters on their mesh definitions. Building
 * also records the car's box, which the helpers for containment and handrails read, so they have
 * to run after it. A second fixture keeps a car of its own beside the scene's, with its own
 * visuals and assembler, to watch an assembly that is spread over frames. There the scene serves
 * as the source of blueprints and as the reference for the finished result.
 */
#include "SampleCar.h"
#include "platform/core/FrameLoop.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "platform/io/Files.h"
#include "scene/assembly/CarVisuals.h"
#include "scene/assembly/SceneAssembler.h"
#include "scene/blueprint/Blueprint.h"
#include "scene/materials/MaterialManager.h"
#include "support/Geometry.h"

#include <QDir>
#include <QFile>

#include <nlohmann/json.hpp>

#include <set>

namespace Helvard::Testing {
namespace {

using AssetDefinitions::MeshDefinition;
using Data::ScenePiece;
using Graphics::Bounds;
using testing::IsEmpty;

// The tolerance for surfaces that should meet, with scene lengths in metres.
constexpr float Millimetre = 0.001F;

class CarAssembly : public SampleCar {
protected:
    // Returns void because ASSERT_TRUE returns from the function that it stands in. Passing false
    // builds on what the scene already shows, so that its objects can be reused. Any logged
    // problem fails the test, so a test that expects one calls studio.Build itself.
    void Build(bool fromScratch = true)
    {
        ASSERT_TRUE(studio.Build(fromScratch)) << log.Problems().join(u'\n').toStdString();
        EXPECT_THAT(log.Problems(), IsEmpty());
        // Measured after each build, since an edit between two builds may change the car.
        car = Scene().ReflectionBounds();
    }

    // The box around all the objects. For an empty list at(0) throws, so a filter that matches
    // nothing fails the test instead of yielding a meaningless box.
    static Bounds BoundsOf(const std::vector<Object*>& objects)
    {
        // Starting from a real object's box keeps a default one, and with it perhaps the origin,
        // out of the union.
        Bounds all = objects.at(0)->VisualBounds();
        for (const Object* object : objects)
            all.Include(object->VisualBounds());
        return all;
    }

    // Matches the hide group exactly. The groups are the lower-case wall letters, such as "c",
    // whereas positions in a design use capitals.
    static std::vector<Object*> OnWall(const QString& type, const QString& hideGroup)
    {
        return Shown(
            [&](const MeshDefinition& mesh) { return mesh.ComponentType() == type && mesh.HideGroup() == hideGroup; });
    }

    // Matches the end of the part name, so "B1" finds a part whatever precedes those two
    // characters. Several matches are merged into one box.
    static Bounds Panel(const char* name)
    {
        return BoundsOf(Shown([&](const MeshDefinition& mesh) { return mesh.partName.endsWith(QLatin1String(name)); }));
    }

    // Finds a piece by its id, which is also how a body names its two neighbours in `connect`.
    static Bounds HandrailPiece(const QString& id)
    {
        return BoundsOf(Shown([&](const MeshDefinition& mesh) { return mesh.hrPiece && mesh.hrPiece->id == id; }));
    }

    /// Whether the box lies within the car, give or take `slack`.
    bool Inside(const Bounds& box, float slack) const
    {
        // The size grows by twice the slack because it covers both sides: with a slack of 0.005, a
        // side at -0.550 moves out to -0.555.
        const Bounds roomy = Bounds::FromCenterAndSize(car.Center(), car.Size() + 2 * QVector3D(slack, slack, slack));
        Bounds both = roomy;
        // Including a box that already lies within changes nothing, so equality afterwards means
        // containment.
        both.Include(box);
        return both == roomy;
    }

    /// Every body touches both of its pieces and stays in the car.
    void ExpectUnbrokenHandrail(std::size_t bodyCount) const
    {
        const auto bodies = Shown([](const MeshDefinition& mesh) { return mesh.hrPiece && mesh.Piece() == u"body"; });
        // Without the exact count, the loop below would pass when no body was found at all.
        ASSERT_EQ(bodies.size(), bodyCount);
        for (const Object* body : bodies) {
            const auto& piece = *body->MeshDefinition()->hrPiece;
            SCOPED_TRACE(piece.ToString().toStdString());
            // The axis that the wall runs along: x (0) for wall C, z (2) for the side walls. The
            // other horizontal axis is then 2 - along, which turns 0 into 2 and 2 into 0.
            const int along = piece.hideGroup == u"c" ? 0 : 2;
            Bounds low = HandrailPiece(piece.connect.fromId);
            Bounds high = HandrailPiece(piece.connect.toId);
            // "From" and "to" follow the connection and not the axis, so the pieces are sorted by
            // position before the ends are compared.
            if (low.Center()[along] > high.Center()[along])
                std::swap(low, high);
            // The body has to begin where the lower piece ends and to end where the higher one
            // begins, which rules out both gaps and overlaps.
            EXPECT_NEAR(body->VisualBounds().min[along], low.max[along], Millimetre);
            EXPECT_NEAR(body->VisualBounds().max[along], high.min[along], Millimetre);
            // Across the wall a body is less than 9 cm deep. One turned the wrong way would have
            // its length here.
            EXPECT_LT(body->VisualBounds().Size()[2 - along], 0.09F);
            EXPECT_TRUE(Inside(body->VisualBounds(), 0));
        }
    }

    // The car's box as of the last successful Build, which Inside and ExpectUnbrokenHandrail
    // compare with.
    Bounds car;
};

TEST_F(CarAssembly, TheWallsStandAroundTheOriginAndTheCopCarriesItsDisplay)
{
    Open("metro");
    Build();

    EXPECT_THAT(car.min, IsAt(-0.550, 0, -1.050));
    // The low side of wall B meets the high side of the car's box, so the box is the inner space
    // and the walls stand just outside it.
    EXPECT_NEAR(Scene().GetGeometryBoundsOf(Type::WallB).min.x(), car.max.x(), Millimetre);
    EXPECT_NEAR(Scene().GetGeometryBoundsOf(Type::WallC).min.z(), car.max.z(), Millimetre);
    EXPECT_NEAR(Scene().GetGeometryBoundsOf(Type::WallD).max.x(), car.min.x(), Millimetre);
    EXPECT_NEAR(Scene().GetGeometryBoundsOf(Type::DoorA).Center().z(), car.min.z(), 0.1);

    // The parts that sit in a socket of another object, here the COP that is their parent node.
    const auto socketParts = Shown([](const MeshDefinition& mesh) { return !mesh.SocketPlace().isEmpty(); });
    ASSERT_THAT(socketParts, testing::Not(IsEmpty()));
    for (const Object* part : socketParts) {
        // The carrier is reached through the scene graph and not by type, so a part attached to
        // the wrong parent fails the position checks below.
        const Object& cop = Require(Object::Of(*part->SceneNode().Parent()), "carrier");
        EXPECT_EQ(part->MeshDefinition()->HideGroup(), cop.MeshDefinition()->HideGroup());
        EXPECT_NEAR(part->VisualBounds().Center().x(), cop.VisualBounds().Center().x(), 0.03);
        EXPECT_NEAR(part->VisualBounds().Center().z(), cop.VisualBounds().Center().z(), 0.1);
    }
}

// One coordinate of the placement is made unusable. The panel must then stay out of the picture
// with an error in the log, while the rest of the car is still assembled.
TEST_F(CarAssembly, AnOperatingPanelWhosePlacementIsRefusedIsNotDrawnAndNeitherAreItsButtons)
{
    // An unreadable file becomes an empty text, on which the parser throws, so the test cannot go
    // on without its product.
    auto document = nlohmann::ordered_json::parse(
        Files::Read(SampleFolder() + u"/products/altavo-500.json"_s).value_or("").toStdString());
    for (auto& placement : document.at("transformations")) {
        // A prefix match spoils each placement of the family, so none is left for the panel to
        // fall back on within it.
        if (placement.at("id").get<std::string>().starts_with("TYP_COP_PRODUCT_1-DEEP-"))
            placement["position"][0] = "nan";
    }
    Studio::CarStudio::LoadCatalogue(SampleFolder(), u"rules only"_s);
    // The altered product has to be in the catalogue before Open looks for the design's product.
    Studio::CarStudio::AddProduct(QByteArray::fromStdString(document.dump()));
    Open("metro");

    // The fixture's Build would fail here, because it demands a log without problems.
    ASSERT_TRUE(studio.Build());
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Refused placement TYP_COP_PRODUCT_1-DEEP-A1 of product altavo-500"_s));
    const auto drawn = Shown([](const MeshDefinition& mesh) {
        return mesh.ComponentType() == Type::COP || mesh.ComponentType() == Type::COP2;
    });
    // An object can be listed as shown and still not be drawn, so the check is on its node.
    // Finding no such object is fine too.
    for (const Object* object : drawn)
        EXPECT_FALSE(object->SceneNode().IsActiveInHierarchy()) << object->ToString().toStdString();
    // Wall C still closes the car, so the refusal did not stop the assembly.
    EXPECT_NEAR(Scene().GetGeometryBoundsOf(Type::WallC).min.z(), Scene().ReflectionBounds().max.z(), Millimetre);
}

TEST_F(CarAssembly, PanelsTileTheirWallsClockwiseWithAListOnEveryJoint)
{
    Open("birch");
    Build();

    // Seen from inside, each wall counts from one end: B from the back, C from wall D, D from the front.
    EXPECT_NEAR(Panel("B1").max.z(), car.max.z(), Millimetre);
    // Wall B counts towards smaller z: B1 ends at the back, BX follows and B2 comes last. Walls C
    // and D count towards larger x and z.
    EXPECT_NEAR(Panel("B1").min.z(), Panel("BX").max.z(), Millimetre);
    EXPECT_NEAR(Panel("BX").min.z(), Panel("B2").max.z(), Millimetre);
    EXPECT_NEAR(Panel("C1").min.x(), car.min.x(), Millimetre);
    EXPECT_NEAR(Panel("C1").Size().x(), 0.429, Millimetre);
    EXPECT_NEAR(Panel("CX").max.x(), Panel("C2").min.x(), Millimetre);
    EXPECT_NEAR(Panel("D1").min.z(), car.min.z(), Millimetre);
    EXPECT_NEAR(Panel("DX").max.z(), Panel("D2").min.z(), Millimetre);

    // Looks for a list whose centre is within 5 mm of the joint at a height of 1.2 m and which is
    // taller than 2.39 m. Together these mean a strip from about the floor to 2.4 m, so a short
    // piece at the right spot does not count.
    const auto listAt = [&](const QString& wall, float x, float z) {
        return std::ranges::any_of(OnWall(Type::LaminateList, wall), [&](const Object* list) {
            const Bounds box = list->VisualBounds();
            return (box.Center() - QVector3D(x, 1.2F, z)).length() < 0.005F && box.Size().y() > 2.39F;
        });
    };
    // The middle panel touches both joints of a wall, so its two edges give the places where lists
    // are due.
    EXPECT_TRUE(listAt(u"b"_s, car.max.x(), Panel("BX").min.z()));
    EXPECT_TRUE(listAt(u"b"_s, car.max.x(), Panel("BX").max.z()));
    EXPECT_TRUE(listAt(u"c"_s, Panel("CX").min.x(), car.max.z()));
    EXPECT_TRUE(listAt(u"c"_s, Panel("CX").max.x(), car.max.z()));
    EXPECT_TRUE(listAt(u"d"_s, car.min.x(), Panel("DX").min.z()));
    EXPECT_TRUE(listAt(u"d"_s, car.min.x(), Panel("DX").max.z()));
}

TEST_F(CarAssembly, HorizontalPanelsHaveListsAlongEachWall)
{
    Open("loft");
    Build();

    for (const QString& wall : {u"b"_s, u"c"_s, u"d"_s}) {
        std::vector<Object*> lists = OnWall(Type::LaminateList, wall);
        // Walls can have other lists as well; just the horizontal trims at the middle are measured
        // here.
        std::erase_if(lists, [](const Object* list) {
            return list->MeshDefinition()->transformation->scenePiece != ScenePiece::MiddleHorizontalTrim;
        });
        const Bounds list = BoundsOf(lists);
        const int along = wall == u"c" ? 0 : 2;
        EXPECT_NEAR(list.Center().y(), 1.2, Millimetre);
        // Together the trims have to span the wall from end to end, however many pieces they
        // consist of.
        EXPECT_NEAR(list.min[along], car.min[along], Millimetre);
        EXPECT_NEAR(list.max[along], car.max[along], Millimetre);
    }
}

// Asks the manager for the material of each definition in the car and compares it with that
// definition. If two definitions with different rotations or shaders were given one material, at
// least one of them would disagree with it.
TEST_F(CarAssembly, AMaterialIsSharedOnlyByMeshesThatLookAlike)
{
    Open("loft");
    Build();

    // The walls' textures turn with their horizontal panels, and the same finish elsewhere does not.
    std::set<float> rotations;
    for (const Object* object : Scene().CurrentVisuals()) {
        for (const AssetDefinitions::MaterialDefinitionPtr& definition :
             object->MeshDefinition()->materialDefinitions) {
            const Graphics::MaterialPtr material = Scene().MaterialManager().GetMaterial(definition, u"test"_s);
            // A definition may have no material, and then there is nothing to compare.
            if (!material)
                continue;
            SCOPED_TRACE((object->ToString() + u" "_s + definition->name).toStdString());
            EXPECT_EQ(material->FindFloat(Graphics::Property::Rotation), definition->rotation);
            EXPECT_EQ(material->MaterialShader(), Graphics::FindShader(definition->ShaderName()));
            rotations.insert(definition->rotation);
        }
    }
    // Both rotations must really occur, otherwise the comparisons above could not tell wrongly
    // shared materials apart.
    EXPECT_EQ(rotations, (std::set<float>{0, 90}));
}

TEST_F(CarAssembly, AHomeLiftsSideWallHasTwoPanels)
{
    Open("fjord", "home");
    Data::ComponentVisualization& wall = Choice(Type::WallD);
    // The list of parts has a middle entry even though this wall shows two panels, so the second
    // panel's finish is set at index 2.
    wall.parts = Data::ComponentVisualization::CreatePanelParts(wall.component, u"LP1"_s);
    wall.parts[2]->finish = u"LW1"_s;
    Build();

    const std::vector<Object*> panels = Scene().GetVisualsOfType(Type::WallD);
    ASSERT_EQ(panels.size(), 2);
    // The two panels cover the full depth, so no gap is left where a middle panel would be.
    EXPECT_NEAR(BoundsOf(panels).Size().z(), car.Size().z(), Millimetre);
    // The second visible panel must take its material from part 2. Counting visible panels would
    // wrongly pick part 1.
    EXPECT_EQ(panels[1]->MeshDefinition()->materialDefinitions.front(),
              panels[1]->MeshDefinition()->parentDefinition->partDefinitions[2].materialDefinition);
}

TEST_F(CarAssembly, ACornerHandrailStaysUnbrokenWhenItsPiecesAreReused)
{
    // A predesign would have its handrail moved to the preferred places by the design adjustments.
    // As a custom design it keeps all three walls.
    Open("salon").isCustomDesign = true;
    Choice(Type::Handrail).ChangePositions({u"D"_s, u"C"_s, u"B"_s});
    Build();
    // One body for each of the walls D, C and B.
    ExpectUnbrokenHandrail(3);

    // Nothing changed, so this build can take over the existing pieces, and they must still meet.
    Build(false);
    ExpectUnbrokenHandrail(3);

    // The ids of the corner pieces name the COP's place, and that of the body between them does not.
    Choice(Type::COP).ChangePositions({u"D1"_s});
    Build(false);
    ExpectUnbrokenHandrail(3);
}

/// The sample product with a horizontal COP "WQPH40", which the sample range lacks. Its rail borrows the pieces of the
/// slim handrail under mesh ids of its own.
QByteArray WithHorizontalCop(const QByteArray& product)
{
    auto document = nlohmann::ordered_json::parse(product.toStdString());
    const std::string type = Type::HorizontalCOP.toStdString();
    for (auto& model : document["models"]) {
        // Copies are made within this model alone; the others stay as they are.
        if (model["id"] != "Rails")
            continue;
        auto& meshes = model["meshes"];
        // Walks over a copy, because push_back on the array being iterated could invalidate the
        // iterators and would also visit the new meshes.
        for (auto mesh : nlohmann::ordered_json(meshes)) {
            if (mesh["component"] != nlohmann::ordered_json::array({"TQ50"}))
                continue;
            // A braced list with one text becomes a JSON array, the same shape that the comparison
            // above expects.
            mesh["component"] = {"WQPH40"};
            mesh["componentType"] = {type};
            // The id is built from the piece, so a piece "body" becomes "WQPH40_body" and does not
            // clash with the handrail's own mesh.
            mesh["id"] = "WQPH40_" + mesh["piece"].get<std::string>();
            meshes.push_back(mesh);
        }
    }
    document["components"].push_back({{"id", "WQPH40"}, {"sapId", "WQPH40"}, {"type", type}});
    // Coordinates are written as texts. The rotation is a quarter turn about y in radians, which
    // lays the rail along the side wall.
    document["transformations"].push_back({{"id", "WQPH40-B"},
                                           {"positions", {"B"}},
                                           {"position", {"55", "0", "-105"}},
                                           {"rotation", {"0", "-1.5708", "0"}},
                                           {"components", {"WQPH40"}}});
    return QByteArray::fromStdString(document.dump());
}

TEST_F(CarAssembly, AHandrailAndAHorizontalCopEachKeepToTheirOwnWall)
{
    // The rest of the file name names the rules: "rules_R21.1.json" gives "R21.1".
    // completeBaseName cuts at the last dot, whereas baseName would leave just "rules_R21".
    const QString prefix = u"rules_"_s;
    for (const QFileInfo& file : QDir(SampleFolder() + u"/rules"_s).entryInfoList({prefix + u"*.json"_s})) {
        Studio::CarStudio::AddRules(Require(Files::Read(file.filePath()), "rules"),
                                    file.completeBaseName().mid(prefix.size()));
    }
    Studio::CarStudio::AddProduct(
        WithHorizontalCop(Require(Files::Read(SampleFolder() + u"/products/altavo-500.json"_s), "product")));
    Open("fjord").AddComponent(
        std::make_shared<Data::ComponentVisualization>(u"WQPH40"_s, Type::HorizontalCOP, u"F"_s, u"B"_s));
    // The test says something only while the handrail is on the wall opposite the COP.
    ASSERT_THAT(Choice(Type::Handrail).positions, testing::ElementsAre(u"D"_s));
    Build();

    const auto piecesOf = [](const QString& type) {
        return Shown([&](const MeshDefinition& mesh) { return mesh.hrPiece && mesh.ComponentType() == type; });
    };
    const std::vector<Object*> handrail = piecesOf(Type::Handrail);
    const std::vector<Object*> cop = piecesOf(Type::HorizontalCOP);
    ASSERT_THAT(handrail, testing::Not(IsEmpty()));
    ASSERT_THAT(cop, testing::Not(IsEmpty()));
    // A piece that strayed to the other wall would lie a car's width away, far beyond these 10 cm.
    for (const Object* piece : handrail)
        EXPECT_LT(piece->VisualBounds().max.x(), car.min.x() + 0.1F) << piece->ToString().toStdString();
    for (const Object* piece : cop)
        EXPECT_GT(piece->VisualBounds().min.x(), car.max.x() - 0.1F) << piece->ToString().toStdString();
    // The count goes by handrail pieces and not by type, so it takes in one body of the handrail
    // and one of the COP.
    ExpectUnbrokenHandrail(2);
}

TEST_F(CarAssembly, BufferRailsRunBetweenTheirEndPiecesOnEveryWall)
{
    Open("works");
    Choice(Type::BufferRail).ChangePositions({u"B"_s, u"C"_s, u"D"_s});
    Build();

    for (const QString& wall : {u"b"_s, u"c"_s, u"d"_s}) {
        SCOPED_TRACE(wall.toStdString());
        std::vector<Object*> bodies = OnWall(Type::BufferRail, wall);
        // Both lists start with all pieces of the wall, and then each drops what belongs to the
        // other.
        std::vector<Object*> ends = bodies;
        const auto isBody = [](const Object* piece) { return piece->MeshDefinition()->Piece() == u"body"; };
        std::erase_if(bodies, std::not_fn(isBody));
        std::erase_if(ends, isBody);
        // Comparing the corners of both boxes checks length, height and depth at once. A wall that
        // lacks bodies or ends makes BoundsOf throw.
        EXPECT_LT((BoundsOf(bodies).min - BoundsOf(ends).min).length(), 0.02F);
        EXPECT_LT((BoundsOf(bodies).max - BoundsOf(ends).max).length(), 0.02F);
        EXPECT_TRUE(Inside(BoundsOf(ends), 0.005F));
    }
}

TEST_F(CarAssembly, AMirrorHangsOnTheBackWallWhereAThroughCarHasADoor)
{
    Open("fjord");
    Build();
    const Bounds mirror = BoundsOf(OnWall(Type::Mirror, u"c"_s));
    EXPECT_NEAR(mirror.Center().z(), car.max.z(), 0.02);
    EXPECT_GT(mirror.Size().y(), 1);
    EXPECT_TRUE(Inside(mirror, 0));

    // Turns the car into a through car, whose back has a door, and builds on the car that is
    // shown. Whatever hung on wall C has to go, along with the wall itself.
    design->carType = u"TTC"_s;
    Build(false);
    EXPECT_NEAR(BoundsOf(OnWall(Type::DoorC, u"c"_s)).Center().z(), car.max.z(), 0.1);
    for (const QString& type : {Type::Mirror, Type::WallC, Type::Skirting, Type::LaminateList})
        EXPECT_THAT(OnWall(type, u"c"_s), IsEmpty()) << type.toStdString();
}

TEST_F(CarAssembly, PanelsAreCutAnewWhenTheRulesMoveOnlyTheirJoints)
{
    QFile file(SampleFolder() + u"/rules/rules_R21.1.json"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto rules = nlohmann::ordered_json::parse(file.readAll().toStdString());
    // With the component DECO0 the first joint is at 30, otherwise at 50, in centimetres. The
    // design stays the same but for that component.
    rules["wallPanels"] = R"({"if": [{"==": [{"var": "DECO"}, "DECO0"]}, [30, 100], [50, 100]]})"_json;
    Studio::CarStudio::AddRules(QByteArray::fromStdString(rules.dump()), u"R21.1"_s);

    Open("birch").AddComponent(
        std::make_shared<Data::ComponentVisualization>(u"DECO0"_s, Type::DecoPackage, u"none"_s));
    Build();
    EXPECT_NEAR(Panel("C1").Size().x(), 0.3, Millimetre);

    // The rule now takes its other branch, so C1 must grow from 0.3 m to 0.5 m. Reusing the panel
    // cut before would leave it at 0.3 m.
    design->RemoveComponentsOfType(Type::DecoPackage);
    Build(false);
    EXPECT_NEAR(Panel("C1").Size().x(), 0.5, Millimetre);
}

TEST_F(CarAssembly, ThePictureShowsEachFinishOnItsOwnWall)
{
    // A mirror on the back wall would show a side wall where the finish of wall C is sampled.
    Open("tide").RemoveComponentsOfType(Type::Mirror);
    Choice(Type::WallB).finish = u"LP5"_s;
    Choice(Type::WallC).finish = u"LP1"_s;
    Choice(Type::WallD).finish = u"LP4"_s;
    Build();

    const QSize size(300, 400);
    const Graphics::Camera camera = Studio::CarStudio::OrbitCamera(0, 0, size, 70);
    const QImage picture = Studio::CarStudio::Render(camera, size);
    // Reads the pixel onto which a point of the scene falls, so the samples follow the camera and
    // need no fixed pixel positions.
    const auto colorAt = [&](QVector3D point) { return picture.pixelColor(camera.Project(point, size).toPoint()); };
    const QVector3D onWallB(car.max.x(), 0.6F, 0.3F);

    EXPECT_GT(camera.Project(onWallB, size).x(), size.width() / 2);
    EXPECT_GT(colorAt(onWallB).red(), colorAt(onWallB).blue() + 60) << "terracotta";
    const QColor wallD = colorAt({car.min.x(), 0.6F, 0.3F});
    EXPECT_GT(wallD.blue(), wallD.red()) << "blue";
    EXPECT_GT(colorAt({0, 1.2F, car.max.z()}).lightness(), 190) << "white, with the door out of the way";
    // No wall reaches the corner of the picture, so it stays transparent.
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
}

TEST_F(CarAssembly, AnEditCreatesOnlyWhatChangedAndUndoingItCreatesNothing)
{
    // Sets of pointers tell whether the very same objects are shown, not merely equal ones. They
    // are also sorted, as set_difference requires.
    const auto shown = [] {
        return std::set<Object*>(Scene().CurrentVisuals().begin(), Scene().CurrentVisuals().end());
    };
    Open("birch");
    Build();
    const std::set<Object*> before = shown();
    // A reference into the design, through which the finish is changed and later restored.
    QString& finish = Choice(Type::WallB).parts[1]->finish;

    const QString original = std::exchange(finish, u"LW3"_s);
    Scene().UpdateState(false);
    // The update must be over when UpdateState returns, or the comparison would see a car in
    // between.
    EXPECT_FALSE(Scene().UpdatingVisualization());
    std::vector<Object*> created;
    std::ranges::set_difference(shown(), before, std::back_inserter(created));
    ASSERT_EQ(created.size(), 1);
    // Part 1 is the middle panel, the one whose finish was edited.
    EXPECT_EQ(created.front()->MeshDefinition()->partName, Type::WallStructure::BX);

    finish = original;
    Scene().UpdateState(false);
    // Undoing the edit brings back the earlier panel itself. The one made for the edit still
    // exists, but hidden.
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(created.front()->IsVisible());
}

/// A car of its own beside the scene's, which an assembler builds a frame at a time.
class CarOverFrames : public CarAssembly {
protected:
    /// The blueprint of a sample design, whose models the scene has loaded.
    std::shared_ptr<const Blueprint> BlueprintOf(const char* designId)
    {
        // Builds the design in the scene and copies its blueprint, so that the copy outlives the
        // scene's move to the next design. The scene is left showing this design.
        Open(designId);
        Build();
        return std::make_shared<const Blueprint>(*Scene().CurrentBlueprint());
    }

    /// Starts the assembly of the blueprint with one object a frame.
    RoutineHandle StartAssembly(std::shared_ptr<const Blueprint> blueprint)
    {
        // A time budget of zero is used up by the first object, so each frame makes one.
        return StartRoutine(&owner, assembler.Create3DVisualizationOverFrames(std::move(blueprint), 0));
    }

    /// The objects that would be drawn, with where they are.
    std::vector<std::pair<const Object*, Bounds>> Drawn() const
    {
        // Keeps the order of the shown objects, so comparing two results also compares order and
        // identity.
        std::vector<std::pair<const Object*, Bounds>> drawn;
        for (const Object* object : visuals.Shown()) {
            if (object->SceneNode().IsActiveInHierarchy())
                drawn.emplace_back(object, object->VisualBounds());
        }
        return drawn;
    }

    /// The objects' nodes in the car's containers that would be drawn, shown or not.
    std::size_t ActiveNodes() const
    {
        // Counts nodes whether or not the visuals list them, and so catches a new object that
        // becomes visible before its car is complete.
        std::size_t count = 0;
        for (const Graphics::NodePtr& container : visuals.MeshRoot().Children()) {
            for (const Graphics::NodePtr& node : container->Children())
                count += node->IsActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }

    /// Shows the "works" car, which the tests then replace by "metro", and notes what is drawn of it.
    void ShowCarBefore()
    {
        // The order matters: "metro" comes last, so the scene still shows it when a test compares
        // the finished car with the scene's.
        works = BlueprintOf("works");
        metro = BlueprintOf("metro");
        assembler.Create3DVisualization(*works);
        before = Drawn();
        activeBefore = ActiveNodes();
    }

    MaterialManager materials;
    // Members are initialised in the order of declaration, so the materials and visuals must
    // precede the assembler that is given them.
    CarVisuals visuals{Graphics::Stage::Instance().World().Root()};
    SceneAssembler assembler{visuals, materials};
    // Owns the routine. Declared after the assembler, it is destroyed before it.
    QObject owner;
    std::shared_ptr<const Blueprint> works;
    std::shared_ptr<const Blueprint> metro;
    std::vector<std::pair<const Object*, Bounds>> before;
    std::size_t activeBefore = 0;
};

TEST_F(CarOverFrames, TheCarBeforeStaysAsItIsUntilTheNewOneIsWholeAndThenGoesAtOnce)
{
    ShowCarBefore();

    const RoutineHandle assembly = StartAssembly(metro);
    int frames = 0;
    // The limit ends the test if the routine never does. The state is checked before each step, so
    // a change in any frame is reported with its number.
    for (; assembly.IsRunning() && frames < 1000; ++frames) {
        ASSERT_EQ(Drawn(), before) << "frame " << frames;
        ASSERT_EQ(ActiveNodes(), activeBefore) << "frame " << frames;
        studio.Step();
    }
    // Shows that the work was really spread out and not done in the first few steps.
    EXPECT_GT(frames, 10);

    // The same objects as the scene's own assembly of that car shows, in the same places.
    std::vector<Bounds> expected;
    for (const Object* object : Scene().CurrentVisuals())
        expected.push_back(object->VisualBounds());
    std::vector<Bounds> made;
    for (const auto& [object, bounds] : Drawn())
        made.push_back(bounds);
    // The two cars have separate objects, so their boxes are compared, in order, and not the
    // pointers.
    EXPECT_EQ(made, expected);
    // And what an assembly within one call makes of it.
    const auto drawn = Drawn();
    const std::size_t active = ActiveNodes();
    assembler.Create3DVisualization(*metro);
    // Here the pointers count too: assembling the same car again has to reuse its objects.
    EXPECT_EQ(Drawn(), drawn);
    EXPECT_EQ(ActiveNodes(), active);
}

TEST_F(CarOverFrames, AnAssemblyStoppedOnTheWayLeavesTheCarBeforeAndOneReleasedOnTheWayEnds)
{
    ShowCarBefore();
    const std::vector<Object*> rails = visuals.ShownOfType(Type::BufferRail);
    ASSERT_THAT(rails, testing::Not(IsEmpty()));

    RoutineHandle assembly = StartAssembly(metro);
    // Far enough to have begun and, as the check below confirms, not yet finished.
    studio.Step(5);
    ASSERT_TRUE(assembly.IsRunning());
    assembly.Stop();

    EXPECT_EQ(Drawn(), before);
    EXPECT_EQ(ActiveNodes(), activeBefore);
    // The buffer rails, which an assembly sets aside because it cannot reuse them, are the car's own again.
    for (Object* rail : rails)
        EXPECT_EQ(visuals.Find(rail->MeshDefinition()->Hash()), rail);

    // A stopped assembly must not hinder the next one. This car has no buffer rails, so those of
    // the car before disappear.
    assembler.Create3DVisualization(*metro);
    EXPECT_THAT(visuals.ShownOfType(Type::BufferRail), IsEmpty());

    // Released on the way, as when the 3D view is left, it makes and shows nothing more.
    assembly = StartAssembly(works);
    studio.Step(5);
    // Clears the visuals without stopping the routine, which has to end by itself in the steps
    // that follow.
    visuals.Clear();
    studio.Step(5);
    EXPECT_FALSE(assembly.IsRunning());
    EXPECT_THAT(visuals.Shown(), IsEmpty());
    EXPECT_EQ(ActiveNodes(), 0);
}

} // namespace
} // namespace Helvard::Testing
