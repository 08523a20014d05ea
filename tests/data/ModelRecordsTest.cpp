/*
 * Checks the catalogue records for meshes, sockets, placements, mirrors, materials and textures,
 * and the render definitions made to be compared and hashed. Records keep numbers as lists of
 * text, and their getters turn these into scene values, each record type with its own mirroring of
 * axes. Values that cannot be placed are refused while a product is read, with one logged error
 * per record. The last tests fix what makes two materials or mesh hashes equal.
 */
#include "data/catalogue/Product.h"
#include "data/definitions/MeshDefinition.h"
#include "data/design/ComponentVisualization.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/models/Model.h"
#include "data/models/PoseTexts.h"
#include "data/models/Transformation.h"
#include "support/Geometry.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using namespace AssetDefinitions;
using namespace Data;

QStringList Texts(const char* commaSeparated)
{
    // Splitting keeps empty and unreadable entries, so a test can pass a short list or a word
    // where a number belongs.
    return QString::fromLatin1(commaSeparated).split(u',');
}

TEST(CataloguePoses, EachRecordMirrorsItsOwnAxesIntoTheScene)
{
    Mesh mesh;
    // Without a position list there is no position at all, which is not the same as the origin.
    EXPECT_FALSE(mesh.ScenePosition());
    mesh.position = Texts("10,abc");
    // Texts are divided by 100, so 10 becomes 0.1. The unreadable "abc" and the missing third
    // entry both read as 0.
    EXPECT_THAT(*mesh.ScenePosition(), IsAt(0.1, 0, 0));

    const Socket socket{u"display"_s, Texts("10,20,30"), Texts("0,0,0")};
    // A socket turns the sign of x and z, and a zero rotation becomes a half turn about y. The
    // placement rule below turns only z.
    EXPECT_THAT(socket.ScenePosition(), IsAt(-0.1, 0.2, -0.3));
    EXPECT_THAT(*socket.SceneRotation(), IsTurned(0, 180, 0));

    Transformation rule;
    rule.position = Texts("10,20,30");
    EXPECT_THAT(*rule.ScenePosition(), IsAt(0.1, 0.2, -0.3));
    rule.SetScenePosition(QVector3D(1, 2, 3));
    // The setter writes scene values unmirrored and the getter mirrors z, so 3 comes back as -3.
    // Setting a position that was just read does not leave it unchanged.
    EXPECT_THAT(*rule.ScenePosition(), IsAt(1, 2, -3));
}

TEST(CataloguePoses, PosesAndSizesOutOfBoundsAreRefusedByName)
{
    const Testing::LogCapture log;
    // Each bad record breaks one bound: not a number, infinite, too far, too large or negative.
    // 1e400 does not fit a double. Text that is no number, like "abc", counts as 0 and does not
    // refuse the mesh, and neither does a negative scale or an empty mirror height.
    const ProductPtr product = Product::FromJson(R"({"id": "p",
        "models": [{"id": "m", "meshes": [
            {"id": "kept", "position": ["10", "abc", "-250"], "scale": ["-1", "1", "1"],
             "sockets": [{"id": "socket-kept", "position": ["1", "2", "3"]}, {"id": "socket-nan", "position": ["nan"]}]},
            {"id": "mesh-nan", "position": ["0", "NaN", "0"]},
            {"id": "mesh-infinite", "rotation": ["0", "-inf"]},
            {"id": "mesh-far", "position": ["1e9"]},
            {"id": "mesh-overflowing", "position": ["-1e400"]},
            {"id": "mesh-huge", "scale": ["1e6", "1", "1"]}]}],
        "mirrors": [{"component": "mirror-kept", "width": "94", "height": "", "position": ["0", "162", "-209"]},
                    {"component": "mirror-negative", "width": "-5", "height": "100"},
                    {"component": "mirror-huge", "width": "60", "height": "1e5"}],
        "transformations": [{"id": "placement-kept", "position": ["37.5", "0", "0"], "rotation": ["0", "3.14", "0"]},
                            {"id": "placement-nan", "position": ["nan", "0", "0"]}]})");

    const std::vector<MeshPtr>& meshes = product->models.at(0)->meshes;
    ASSERT_EQ(meshes.size(), 1U);
    EXPECT_EQ(meshes[0]->id, u"kept"_s);
    ASSERT_EQ(meshes[0]->sockets.size(), 1U);
    EXPECT_EQ(meshes[0]->sockets[0].id, u"socket-kept"_s);
    ASSERT_EQ(product->mirrors.size(), 1U);
    EXPECT_EQ(product->mirrors[0].component, u"mirror-kept"_s);
    EXPECT_FALSE(product->transformations.at(0)->refused);
    // A refused placement stays in the list and is only flagged, whereas refused meshes, sockets
    // and mirrors are left out.
    EXPECT_TRUE(product->transformations.at(1)->refused);

    const QStringList refused{u"socket-nan"_s,      u"mesh-nan"_s,         u"mesh-infinite"_s,
                              u"mesh-far"_s,        u"mesh-overflowing"_s, u"mesh-huge"_s,
                              u"mirror-negative"_s, u"mirror-huge"_s,      u"placement-nan"_s};
    // Nine refusals must give exactly nine problems, so nothing is reported twice. The blanks
    // around the id in the search below keep it from matching part of a longer id.
    EXPECT_EQ(log.Problems().size(), refused.size());
    for (const QString& id : refused)
        EXPECT_TRUE(log.Has(LogLevel::Error, u" "_s + id + u" of "_s)) << id.toStdString();
}

TEST(CataloguePoses, APlacementPitchesTheOtherWayOnWallB)
{
    Transformation rule;
    rule.rotation = Texts("0.5,0,0");
    rule.positions = Texts("B1");
    // Placement rotations are in radians: 0.5 × 180 / π is 28.648 degrees. The sign of the pitch
    // depends on the wall letter in positions.
    EXPECT_THAT(*rule.SceneRotation(), IsTurned(28.648, 180, 0));
    rule.positions = Texts("D1");
    EXPECT_THAT(*rule.SceneRotation(), IsTurned(-28.648, 180, 0));
}

TEST(CataloguePoses, AWrittenRotationReadsBackMirrored)
{
    struct Case {
        QVector3D written, read;
    };
    // The last three are the upright lists of walls B, C and D, where yaw and roll coincide.
    for (const Case& c :
         {Case{{0, 30, 0}, {0, -30, 0}}, Case{{0, -180, 180}, {0, 180, 180}}, Case{{-90, -180, 0}, {-90, 180, 0}},
          Case{{-90, -90, 0}, {-90, 90, 0}}, Case{{-90, 0, 0}, {-90, 0, 0}}}) {
        Transformation pose;
        // Yaw changes its sign between writing and reading, 30 to -30, while a pitch of -90 stays.
        // The pairs are therefore not round trips.
        pose.SetSceneRotation(QQuaternion::fromEulerAngles(c.written));
        EXPECT_THAT(*pose.SceneRotation(), IsTurned(c.read.x(), c.read.y(), c.read.z()));
    }

    Mesh door;
    // A mesh follows another rule than a placement: its pitch of 90 comes back as -90 with a half
    // turn about y.
    door.SetSceneRotation(QQuaternion::fromEulerAngles(90, 0, 0));
    EXPECT_THAT(*door.SceneRotation(), IsTurned(-90, 180, 0));
}

TEST(MaterialRecord, AMapsOwnTriplanarSettingsOverrideTheGeneralOnes)
{
    Material material;
    material.useTriplanarMapping = true;
    material.triplanarMappingScale = Texts("5,6");
    // Blanks and capitals must not matter, and the map's own "no" wins over the general yes.
    material.useTpmForNormalMap = u" False "_s;
    material.tpmScaleForMap = Texts("1,2,3");
    material.tpmScaleForNormalMap = Texts("7,x");

    EXPECT_TRUE(material.UseTpmForMap());
    EXPECT_FALSE(material.UseTpmForNormalMap());
    // The map's own list has three entries, which is no valid pair, so the general 5, 6 applies.
    // The normal map's list has two, so it is used, with x read as 0.
    EXPECT_EQ(material.TpmScaleForMap(), QVector2D(5, 6));
    EXPECT_EQ(material.TpmScaleForNormalMap(), QVector2D(7, 0));
}

TEST(MaterialRecord, AMapsFlagReadsTheUsualSpellingsAndFallsBackOnAnyOther)
{
    Material material;
    material.id = u"m"_s;
    material.useTriplanarMapping = true;
    // The general setting is on, so every spelling of "no" has to override it to give false.
    for (const auto& [flag, projected] : {std::pair{"TRUE", true},
                                          {" 1 ", true},
                                          {"Yes", true},
                                          {"on", true},
                                          {"False", false},
                                          {"0", false},
                                          {"no", false},
                                          {" OFF", false}}) {
        material.useTpmForMap = QString::fromLatin1(flag);
        EXPECT_EQ(material.UseTpmForMap(), projected) << flag;
    }

    const Testing::LogCapture log;
    material.useTpmForNormalMap = u"maybe"_s;
    // An unknown word follows the general setting whichever way it stands, so the same "maybe"
    // gives true here and false once that setting is off.
    EXPECT_TRUE(material.UseTpmForNormalMap());
    material.useTriplanarMapping = false;
    EXPECT_FALSE(material.UseTpmForNormalMap());
    EXPECT_TRUE(log.Has(LogLevel::Error, u"\"maybe\""_s));
}

TEST(TextureRecord, APhotoHasOnlyItsFullFile)
{
    const TexturePtr photo = Texture::CreateCustomTexture(u"p"_s, u"p.png"_s, Texts("1"));
    EXPECT_EQ(photo->CurrentFileTarget()->url, u"p.png"_s);
    // A missing quality gives nothing, while the current target above still finds the one file
    // there is.
    EXPECT_FALSE(photo->FileOfQuality(Texture::TextureQuality::small));

    photo->SetRepeatVec2({0.1F, 3});
    // The float 0.1 has to be written as "0.1", not with the extra digits it shows when widened to
    // double.
    EXPECT_EQ(photo->repeat, Texts("0.1,3"));
}

TEST(RenderDefinitions, MaterialsAreEqualOnlyWithTheVerySameMaps)
{
    const auto texture = [](float wrap) {
        return std::make_shared<TextureDefinition>(u"t"_s, u"t.png"_s, wrap, 0.02F, QVector2D(), QVector2D(), 0, false);
    };
    MaterialDefinition first;
    first.map = texture(0.01F);
    // A wrap of 0.01 is taken as unset and becomes 1, while 0.02 is kept as it is.
    EXPECT_EQ(first.map->wrapS, 1);
    EXPECT_EQ(first.map->wrapT, 0.02F);

    MaterialDefinition second = first;
    second.emissiveIntensity = 0.5F;
    // The copy shares the map with the first material, and emissiveIntensity does not count in the
    // comparison.
    EXPECT_TRUE(first == second);
    // A wrap of 1 gives a map equal in value, since 0.01 also became 1, but it is another object.
    // Materials compare maps by identity, so they now differ.
    second.map = texture(1);
    EXPECT_TRUE(*first.map == *second.map);
    EXPECT_FALSE(first == second);

    // Whatever turns, fades or draws the surface otherwise keeps a material of its own.
    for (const auto& change : std::initializer_list<std::function<void(MaterialDefinition&)>>{
             [](MaterialDefinition& other) { other.rotation = 90; },
             [](MaterialDefinition& other) { other.opacity = 0.5F; },
             [](MaterialDefinition& other) { other.transparent = true; },
             [](MaterialDefinition& other) { other.shaderName = MaterialDefinition::MirrorShaderName; }}) {
        // Each change starts from a fresh copy, so that one field alone has to make the
        // difference.
        MaterialDefinition other = first;
        change(other);
        EXPECT_FALSE(first == other);
    }
}

TEST(RenderDefinitions, AMeshHashFollowsLookAndPlaceButNotTheHideGroup)
{
    const auto hashAfter = [](const std::function<void(MeshDefinition&)>& change) {
        // Every call builds all its objects anew, so equal hashes can only come from equal
        // contents, never from shared addresses.
        MeshDefinition definition(std::make_shared<ComponentVisualization>(u"WALLB"_s, u"TYP"_s, u"F"_s),
                                  std::make_shared<Mesh>(u"id"_s, u"WALLB"_s, u"name"_s),
                                  std::make_shared<Transformation>(u"rule"_s),
                                  {std::make_shared<MaterialDefinition>()});
        change(definition);
        // The change is made first and the hash is then brought up to date, so that Hash() speaks
        // for the changed definition.
        definition.UpdateHelvardHash();
        return definition.Hash();
    };
    const std::int32_t plain = hashAfter([](MeshDefinition&) {});

    EXPECT_EQ(plain, hashAfter([](MeshDefinition& d) { d.SetHideGroupOverride(u"a"_s); }));
    EXPECT_NE(plain, hashAfter([](MeshDefinition& d) { d.extraIdentifier = u"2"_s; }));
    EXPECT_NE(plain, hashAfter([](MeshDefinition& d) { d.componentVisualization->finish = u"G"_s; }));
    EXPECT_NE(plain, hashAfter([](MeshDefinition& d) { d.mesh->SetScenePosition(QVector3D(0, 0, 1)); }));
    EXPECT_NE(plain, hashAfter([](MeshDefinition& d) { d.transformation->SetScenePosition(QVector3D(0, 0, 1)); }));
    // A material enters the mesh's hash through its own hash field, so setting that field is
    // enough to change the result.
    EXPECT_NE(plain, hashAfter([](MeshDefinition& d) { d.materialDefinitions.front()->hash = 7; }));
}

} // namespace
} // namespace Helvard::Testing
