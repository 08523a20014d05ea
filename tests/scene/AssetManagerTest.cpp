/*
 * Checks what the asset manager hands out for models, textures, sprites, texts and photos, both
 * when a load succeeds and when it fails, and how a wall is cut into panels. The tests write
 * content through the fixture or serve it from a TestBackend, start a load, and step the test
 * clock until the work has ended. They then read results back by mesh name or path and look in the
 * log for what was reported. Results stay cached between requests, so the order of the calls
 * within a test matters.
 */
#include "AssetsFixture.h"

#include "app/persistence/DataPaths.h"
#include "platform/graphics/ShaderNames.h"
#include "scene/assets/WallSplit.h"
#include "scene/materials/MaterialManager.h"
#include "support/Geometry.h"
#include "support/TestBackend.h"
#include "support/TestModels.h"

#include <QSignalSpy>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Helvard::Assets {
namespace {

using namespace Testing;

class AssetManagerTest : public AssetsFixture {
protected:
    void LoadModels(const QStringList& ids)
    {
        std::vector<AssetDefinitions::ModelDefinition> models;
        for (const QString& id : ids)
            models.push_back({id, id + ".glb"});
        assets.LoadModelsAsync(models, [this] { ++callbacks; });
    }

    // The ASSERT ends only this helper when the loads do not finish; the calling test runs on, and
    // its own expectations fail after it.
    void WaitForLoads()
    {
        ASSERT_TRUE(time.StepUntil([this] { return assets.AssetsPending() == 0; }));
    }

    // Adds up over all loads of a test and is not reset, so later expectations include the earlier
    // callbacks.
    int callbacks = 0;
};

TEST_F(AssetManagerTest, CallsBackOnceWhenEveryLoadHasEndedAndAtOnceWhenAllIsCached)
{
    AddContent("car.glb", TriangleModel());
    // These four bytes are just the magic number of a binary glTF file; the header breaks off
    // after them.
    AddContent("damaged.glb", "glTF");
    LoadModels({"car", "damaged", "missing"});
    EXPECT_EQ(callbacks, 0);
    WaitForLoads();

    // One success and two failures share a single callback, and the two failures do not keep the
    // good model from being served.
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Error while handling Failed to fetch file damaged"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Error while handling Failed to fetch file missing"));
    EXPECT_THAT(assets.GetMeshImportedPosition("Wall"), IsAt(-1, 2, 3));
    EXPECT_THAT(assets.GetMeshImportedBounds("Wall").Size(), IsAt(0, 1, 1));

    // No time is stepped after this call, so the count can reach 2 only if the callback runs
    // inside LoadModelsAsync.
    LoadModels({"car"});
    EXPECT_EQ(callbacks, 2);
}

TEST_F(AssetManagerTest, AModelReadsWhatLiesBesideItInItsOwnPackageOnly)
{
    // The JSON form keeps its buffer in a file of its own. With the picture added below, the model
    // needs two neighbours from its folder.
    auto textured = nlohmann::json::parse(TriangleModel("car.bin").toStdString());
    textured["images"] = {{{"uri", "car.png"}}};
    textured["textures"] = {{{"source", 0}}};
    textured["materials"][0]["pbrMetallicRoughness"] = {{"baseColorTexture", {{"index", 0}}}};

    TestBackend backend;
    // A relative path counts from the model's folder: "other/car.bin" in across.gltf means
    // models/other/car.bin, which is not served, although other/car.bin at the top is. escape.gltf
    // does name that existing file, but leaves its folder to reach it.
    backend.PutContent({{"models/car.gltf", QByteArray::fromStdString(textured.dump())},
                        {"models/car.bin", TriangleBuffer()},
                        {"models/car.png", Png(Qt::gray)},
                        {"models/escape.gltf", TriangleModel("../other/car.bin")},
                        {"models/across.gltf", TriangleModel("other/car.bin")},
                        {"other/car.bin", TriangleBuffer()},
                        {"models/old.gltf", R"({"asset": {"version": "1.0"}, "scenes": {}})"}});
    // The update runs on while the loads are requested; stepping the clock in WaitForLoads lets
    // both proceed.
    content.UpdateCatalogue(backend.Url("/mobileApp/Android"));
    assets.LoadModelsAsync({{"car", "models/car.gltf"},
                            {"escape", "models/escape.gltf"},
                            {"across", "models/across.gltf"},
                            {"old", "models/old.gltf"}},
                           [this] { ++callbacks; });
    WaitForLoads();

    EXPECT_THAT(assets.GetMeshImportedPosition("Wall"), IsAt(-1, 2, 3));
    for (const char* refused : {"escape", "across", "old"})
        EXPECT_TRUE(log.Has(LogLevel::Error, u"Failed to fetch file "_s + refused)) << refused;
    EXPECT_FALSE(log.Has(LogLevel::Error, "Failed to fetch file car"));
    // The three warnings tell the refusals apart, since the error above reads the same for each of
    // them.
    EXPECT_TRUE(log.Has(LogLevel::Warning, "refers to ../other/car.bin, outside its package"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "refers to other/car.bin, which its package does not hold"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "glTF 1.0 is not supported"));
}

TEST_F(AssetManagerTest, ServesTheFirstMeshOfANameThePlaneOrAPlaceholder)
{
    // Loading one after the other fixes which model registers "Wall" first.
    for (const QString id : {"first", "second"}) {
        AddContent(id + ".glb", TriangleModel());
        LoadModels({id});
        WaitForLoads();
    }
    EXPECT_TRUE(log.Has(LogLevel::Error, "Already had Wall mapped from first, new file was second, skipping mesh"));
    EXPECT_NE(assets.GetMeshInstance(*Definition("Wall")), assets.GetMeshInstance(*Definition("Wall")));
    // "Plane" comes from neither model: the list of meshes in the message below holds only Wall.
    EXPECT_EQ(assets.GetMeshInstance(*Definition("Plane"))->Materials().at(0)->Name(), "M1");

    EXPECT_TRUE(MeshCache::IsPlaceholder(*assets.GetMeshInstance(*Definition("Roof"))));
    // "second" is listed as a model even though its only listed mesh name was already taken and
    // skipped.
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "No mesh named \"Roof\" was loaded into memory. Contents: Meshes: \n   Wall\n\n"
                        " | Models: \n   first\n   second"));
    assets.CleanUp();
    EXPECT_TRUE(MeshCache::IsPlaceholder(*assets.GetMeshInstance(*Definition("Wall"))));
}

TEST_F(AssetManagerTest, WhatCannotBeLoadedGivesAFallback)
{
    // A PNG's signature and header chunk take 33 bytes, so 30 bytes end before any pixel data.
    AddContent("damaged.png", Png(Qt::red).left(30));
    EXPECT_EQ(assets.LoadTexture("damaged.png"), nullptr);
    EXPECT_EQ(AssetManager::LoadText("notes.txt"), "");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Failed to read notes.txt"));

    EXPECT_EQ(assets.LoadSprite("thumb.png").size(), QSize(8, 8));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Sprite not found thumb.png"));
    // With the log emptied, the second request shows that a missing sprite is warned about once,
    // not on each call.
    log.Clear();
    assets.LoadSprite("thumb.png");
    EXPECT_THAT(log.Messages(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(AssetManagerTest, PicturesDecodedAheadAreServedAsTheyAreAndTheRestAsIfTheyWereNot)
{
    AddContent("red.png", Png(Qt::red));
    AddContent("damaged.png", Png(Qt::red).left(30));
    int finished = 0;
    assets.DecodeTexturesAsync({"red.png", "damaged.png", "missing.png"}, [&] { ++finished; });
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(time.StepUntil([&] { return finished > 0; }));
    // Extra steps give a second callback the chance to show itself, for instance one for each
    // file.
    time.Step(3);
    EXPECT_EQ(finished, 1);

    const Graphics::TexturePtr red = assets.LoadTexture("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Image().pixelColor(0, 0), Qt::red);
    EXPECT_EQ(assets.LoadTexture("red.png"), red);
    // What failed on the way is tried again when it is asked for, and reported then.
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    EXPECT_EQ(assets.LoadTexture("damaged.png"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Failed to read damaged.png"));

    // Nothing that is cached already is decoded again.
    assets.DecodeTexturesAsync({"red.png", "damaged.png"}, [&] { ++finished; });
    // The count rises without a step of the clock. damaged.png has failed a direct load by now,
    // and it does not hold the callback back either.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(assets.LoadTexture("red.png"), red);
}

TEST_F(AssetManagerTest, AMapOrAThumbnailStillToComeIsMissingUntilItArrivesAndThenShows)
{
    TestBackend backend;
    AddContentStillToCome(backend, {{u"maps/red.png"_s, Png(Qt::red)}});

    MaterialManager materials;
    const auto definition = std::make_shared<AssetDefinitions::MaterialDefinition>();
    definition->map = std::make_shared<AssetDefinitions::TextureDefinition>(u"red"_s, u"maps/red.png"_s, 1, 1,
                                                                            QVector2D(1, 1), QVector2D(), 0, false);
    const Graphics::MaterialPtr material = materials.GetMaterial(definition, u"test"_s);
    const auto baseMap = [&] { return material->FindTexture(Graphics::Property::BaseMap); };
    EXPECT_EQ(baseMap(), nullptr);
    EXPECT_TRUE(assets.LoadSprite(u"maps/red.png"_s).isNull());
    const QSignalSpy arrived(&assets, &AssetManager::TextureArrived);
    time.Step(3);
    EXPECT_TRUE(arrived.isEmpty());

    backend.ClearFaults();
    ASSERT_TRUE(time.StepUntil([&] { return !arrived.isEmpty(); }, 30));
    EXPECT_EQ(arrived.size(), 1);
    // The material made before the arrival gets its map in place; the result tells whether a
    // material uses that path.
    EXPECT_TRUE(materials.RefreshTexture(u"maps/red.png"_s));
    ASSERT_NE(baseMap(), nullptr);
    EXPECT_EQ(baseMap()->Image().pixelColor(0, 0), Qt::red);
    EXPECT_EQ(assets.LoadSprite(u"maps/red.png"_s).pixelColor(0, 0), Qt::red);
    EXPECT_FALSE(materials.RefreshTexture(u"maps/other.png"_s));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(AssetManagerTest, APhotoIsReadAgainOnlyAfterItsRemovalAndOnlyFromItsFolder)
{
    const QString folder = Controllers::DataPaths::CustomTextureDirectory();
    // The result is dereferenced unchecked, so this relies on LoadCustomTexture returning a
    // texture for refused and missing names too.
    const auto color = [this](const QString& name) { return assets.LoadCustomTexture(name)->Image().pixelColor(0, 0); };
    ASSERT_TRUE(Files::Write(folder + "/photo.png", Png(Qt::red)));
    EXPECT_EQ(color("photo.png"), Qt::red);

    // The cache goes by name and does not notice that the file has changed, so red stays until the
    // entry is removed.
    ASSERT_TRUE(Files::Write(folder + "/photo.png", Png(Qt::blue)));
    EXPECT_EQ(color("photo.png"), Qt::red);
    assets.RemoveTextureFromCache("photo.png");
    EXPECT_EQ(color("photo.png"), Qt::blue);

    // A readable green picture does lie there, so getting the same colour as for a missing file
    // shows that the path was refused.
    ASSERT_TRUE(Files::Write(folder + "/../secret.png", Png(Qt::green)));
    ASSERT_TRUE(Files::Write(folder + "/empty.png", ""));
    EXPECT_EQ(color("../secret.png"), color("missing.png"));
    EXPECT_EQ(color("empty.png"), color("missing.png"));
}

TEST(WallSplitTest, PanelsFollowThePlanesNormalAndKeepTheWallsPose)
{
    const Graphics::NodePtr wall = Graphics::Node::Create();
    wall->SetMesh(Graphics::Mesh::Box({{-0.8F, 0, 0}, {0.8F, 2, 0.02F}}));
    wall->SetLocalPosition({0, 0, 1});

    // A plane holds the points whose dot product with the normal equals the distance: -x = -0.5
    // cuts at x = 0.5, and -x = 0.3 at x = -0.3. Panels come in the direction of the normal, here
    // from +x to -x, with widths 0.3, 0.8 and 0.5.
    const auto panels = SplitWall(*wall, {{{-1, 0, 0}, -0.5F}, {{-1, 0, 0}, 0.3F}});
    ASSERT_EQ(panels.size(), 3U);
    // The z of 1 is the wall's own position, which the panel has to carry over.
    EXPECT_THAT(panels[0]->WorldBounds().min, IsAt(0.5F, 0, 1));
    EXPECT_THAT(panels[1]->WorldBounds().Size(), IsAt(0.8F, 2, 0.02F));
    EXPECT_THAT(panels[2]->WorldBounds().max, IsAt(-0.3F, 2, 1.02F));
    // This plane lies at x = 0.9, beyond the wall's edge at 0.8, and cuts nothing.
    EXPECT_THROW(SplitWall(*wall, {{{1, 0, 0}, 0.9F}}), Failure);
}

} // namespace
} // namespace Helvard::Assets
