/*
 * Checks the files that hold finishes made from photos: one JSON list each for finishes, materials
 * and textures, and a folder of pictures. The tests put records into the store's caches, store
 * them, and then read the files directly or load them again as after a restart. The three lists
 * and the pictures have to stay in step, also after a removal or when one of the files is damaged.
 */
#include "PersistenceFixture.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "platform/core/Json.h"

namespace Helvard::Controllers {
namespace {

using namespace Data;
using namespace Testing;
using testing::ElementsAre;

class CustomFinishFilesTest : public PersistenceFixture {
protected:
    // Takes the whole path of a new photo finish: fill the caches, write the picture, store the
    // records, empty the caches. The picture has to be saved while the cached texture exists,
    // because that record gives it its file name. Returns whether the records were stored.
    bool MakePhotoFinish(const QString& id)
    {
        CachePhotoFinish(store, id);
        EXPECT_TRUE(SaveController::SaveCustomTexture(Picture(Qt::red), *store.CachedCustomTexture()));
        const bool stored = store.StoreCustomMaterial();
        store.EmptyCustomCaches();
        return stored;
    }

    // Replaces the custom records in memory with those on disk, which stands in for a restart of
    // the app.
    void Reload()
    {
        store.LoadCustomData(SaveController::LoadCustomFinishes(), SaveController::LoadCustomMaterials(),
                             SaveController::LoadCustomTextures());
    }

    static QStringList Photos() { return Entries(SaveController::CustomTextureDirectory()); }
};

TEST_F(CustomFinishFilesTest, WritesPascalCaseKeysInOrder)
{
    ASSERT_TRUE(MakePhotoFinish(u"p"_s));
    // Not const because the lookups below use operator[]. A file that was not written then gives
    // an empty text and fails the comparison.
    auto files = Snapshot(SaveController::CustomDirectory());

    EXPECT_EQ(files[u"finishes.json"_s],
              Json::Indent(R"([{"Id": "p", "Materials": ["CUSTOM-LAMINATES"], "Types": ["MAT_CAR_WALL"],
                  "Categories": [], "Image": {"Url": "p.png"}, "Name": "Photo p", "Premium": false, "Finishes": [],
                  "Custom": true, "Mixed": false, "TargetProduct": null}])"));
    EXPECT_EQ(files[u"textures.json"_s],
              Json::Indent(R"([{"Id": "p", "CurrentFileTarget": {"Url": "p.png"}, "File": {"Url": "p.png"},
                  "Medium": null, "Small": null, "WrapS": null, "WrapT": null, "Repeat": ["1", "1"], "Offset": [],
                  "Rotation": 0.0}])"));
    // The store is not given the SaveController, yet a successful store sets this flag on it.
    EXPECT_TRUE(saves.NewCustomFinishSaved());
}

TEST_F(CustomFinishFilesTest, EveryValueOfACustomFinishComesBack)
{
    CachePhotoFinish(store, u"p"_s);
    // A shared pointer to the cached record, so the edits below are what StoreCustomMaterial
    // writes. The caches are not emptied here, since the comparisons need them.
    const FinishPtr finish = store.CachedCustomFinish();
    finish->name = u"Küche \"1\""_s;
    finish->targetProduct = u"small"_s;
    finish->finishes = finish->categories = {u"a"_s, u"b"_s};
    finish->mixed = finish->premium = true;
    store.CachedCustomTexture()->SetOffsetVec2({0.25F, 0.5F});
    // 0.1 has no exact binary form, so this value shows whether the written number is precise
    // enough to give the same float again.
    store.CachedCustomMaterial()->opacity = 0.1F;
    ASSERT_TRUE(store.StoreCustomMaterial());

    EXPECT_EQ(*SaveController::LoadCustomFinishes().at(0), *finish);
    EXPECT_EQ(Json::Write(SaveController::LoadCustomMaterials().at(0)), Json::Write(store.CachedCustomMaterial()));
    EXPECT_EQ(Json::Write(SaveController::LoadCustomTextures().at(0)), Json::Write(store.CachedCustomTexture()));
}

TEST_F(CustomFinishFilesTest, ReadsKeysInAnyCaseAndNullAsMissing)
{
    // Covers keys in other cases, a null list, which leaves the default, and a key that the record
    // does not have, which is ignored.
    Files::Write(SaveController::CustomFinishPath(),
                 R"([{"ID": "p", "image": {"URL": "p.png"}, "Types": null, "X": 1}])");
    EXPECT_EQ(*SaveController::LoadCustomFinishes().at(0), (Finish{.id = u"p"_s, .image = {u"p.png"_s}}));
}

TEST_F(CustomFinishFilesTest, PhotosThatNoRecordNamesAreDeleted)
{
    MakePhotoFinish(u"a"_s);
    // No texture record names this picture. Storing the next finish removes it and leaves a.png,
    // which is still named.
    Files::Write(SaveController::CustomTextureDirectory() + u"/stray.png"_s, "x");
    MakePhotoFinish(u"b"_s);
    EXPECT_THAT(Photos(), ElementsAre(u"a.png", u"b.png"));

    EXPECT_TRUE(store.RemoveFinish(u"a"_s));
    Reload();
    EXPECT_THAT(Photos(), ElementsAre(u"b.png"));
    EXPECT_THAT(store.CustomFinishes().Keys(), ElementsAre(u"b"));
    EXPECT_THAT(store.CustomMaterials().Keys(), ElementsAre(u"b"));
}

TEST_F(CustomFinishFilesTest, ADamagedFileIsSetAsideAndItsPhotosStayForGood)
{
    const QString path = SaveController::CustomTextureDataPath();
    MakePhotoFinish(u"old"_s);
    // The list is cut off in the middle of a string, as a broken write could leave it. The load
    // then gives no textures and one logged problem.
    Files::Write(path, R"([{"Id": "ol)");
    Reload();
    EXPECT_TRUE(store.CustomTextures().empty());
    EXPECT_EQ(platform.log.Problems().size(), 1);

    MakePhotoFinish(u"new"_s);
    Reload();
    MakePhotoFinish(u"short-lived"_s);
    store.RemoveFinish(u"short-lived"_s);
    // No readable record names old.png any more, but the damaged list might have, so it is kept
    // through later stores and loads. The photo of short-lived goes, because its finish was
    // removed.
    EXPECT_THAT(Photos(), ElementsAre(u"new.png", u"old.png"));

    // Damage that no load has seen yet is not overwritten either.
    Files::Write(path, "[7]");
    EXPECT_TRUE(MakePhotoFinish(u"last"_s));
    // Each damaged file gets the next free number, so the second does not replace the first. [7]
    // is valid JSON but not a list of records, and is set aside just the same.
    EXPECT_EQ(Files::Read(path + u".damaged-1"_s), R"([{"Id": "ol)");
    EXPECT_EQ(Files::Read(path + u".damaged-2"_s), "[7]");
}

TEST_F(CustomFinishFilesTest, AStoreThatCannotBeWrittenIsNotAnnouncedAsSaved)
{
    ASSERT_TRUE(QDir(SaveController::CustomDirectory()).removeRecursively());
    // A file with the folder's name makes creating the folder fail whatever rights the test runs
    // with.
    Files::Write(SaveController::CustomDirectory(), "a file in the way");
    CachePhotoFinish(store, u"p"_s);

    EXPECT_FALSE(store.StoreCustomMaterial());
    EXPECT_FALSE(saves.NewCustomFinishSaved());
}

} // namespace
} // namespace Helvard::Controllers
