/*
 * Checks how a DataStore groups countries into regions, keeps spare products in a cache, and
 * carries custom photo finishes from caching to storing or dropping. The fixture puts two products
 * in the store but selects only one, so a test can tell a change to the selected product from a
 * change to both. A photo finish starts as a cached one; StoreCustomMaterial makes it lasting, and
 * EmptyCustomCaches drops what was not stored.
 */
#include "support/SmallProduct.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace Helvard::Data {
namespace {

using namespace Testing;
using testing::ElementsAre;

class DataStoreTest : public testing::Test {
protected:
    // The member initialisers have run by now, so both products exist before they are handed over
    // together.
    DataStoreTest() { store.SetProducts({selected, other}); }

    /// How many of a photo finish's three records the product has.
    static int RecordsOf(const QString& id, const ProductPtr& product)
    {
        // A complete finish gives 3 and an absent one 0. A 1 or 2 would mean that the three maps
        // have gone out of step.
        return int(product->Finishes().Contains(id)) + int(product->CustomMaterials().Contains(id)) +
               int(product->Textures().Contains(id));
    }

    // Members are built in this order and destroyed in reverse: the platform outlives the store,
    // and the store exists before a product is selected in it.
    TestPlatform platform;
    DataStore store;
    ProductPtr selected = SelectSmallProduct(store);
    ProductPtr other = SmallProduct(R"({"id": "other"})");
};

TEST_F(DataStoreTest, GroupsEachRegionOnceHoweverOftenTheAppStarts)
{
    store.SetCountries(
        {{u"Japan"_s, u"JPN"_s, u"AS"_s}, {u"Atlantis"_s, u"ATL"_s, u"SEA"_s}, {u"India"_s, u"IND"_s, u"AS"_s}});
    // The second run must add nothing: the regions stay AS and SEA, and AS keeps one reference
    // instead of two.
    for (int run = 0; run < 2; ++run) {
        store.FindRegions();
        store.GroupRegions();
    }

    ASSERT_EQ(store.Regions().size(), 2U);
    for (const RegionGroup& group : store.RegionGroups()) {
        const bool asia = group.name == u"region-AS-OC";
        EXPECT_EQ(group.disabled, !asia);
        ASSERT_EQ(group.regionReferences.size(), asia ? 1U : 0U);
        if (asia) {
            // Japan and India are entries 0 and 2 and must keep that order. Atlantis, entry 1, has
            // a region that no group takes, so it shows up only in the log.
            EXPECT_THAT(group.regionReferences[0].countries, ElementsAre(store.Countries()[0], store.Countries()[2]));
        }
    }
    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"Orphaned region SEA"_s));
}

TEST_F(DataStoreTest, TheProductCacheKeepsTheFirstOfAKeyUntilItIsDropped)
{
    const ProductPtr newer = SmallProduct();
    selected->countryAssociation = newer->countryAssociation = u"Finland"_s;
    store.CacheUnusedProducts({selected, newer});

    // Both products share id, country and time stamp, so only the pointer tells which one the
    // cache kept.
    EXPECT_EQ(store.TryGetProductFromCache(u"small"_s, u"Finland"_s, u"100"_s), selected);
    EXPECT_FALSE(store.TryGetProductFromCache(u"small"_s, u"Finland"_s, u"101"_s));
    // The country must match exactly; "global" does not find the Finnish entry.
    EXPECT_FALSE(store.TryGetProductFromCache(u"small"_s, u"global"_s, u"100"_s));
    store.NullifyCache();
    EXPECT_FALSE(store.TryGetProductFromCache(u"small"_s, u"Finland"_s, u"100"_s));
}

TEST_F(DataStoreTest, TheProductCacheKeepsOnlyTheNewestCopyOfEachProduct)
{
    const auto copy = [](const char* country, const char* lastUpdated) {
        ProductPtr product = SmallProduct();
        product->countryAssociation = QString::fromLatin1(country);
        product->lastUpdated = QString::fromLatin1(lastUpdated);
        return product;
    };
    const ProductPtr finnish = copy("Finland", "100");
    const ProductPtr swedish = copy("Sweden", "100");
    const ProductPtr updated = copy("Sweden", "101");
    other->countryAssociation = u"Finland"_s;
    store.CacheUnusedProducts({finnish, other});
    // The id alone decides what is displaced: once the last Swedish copy is in, neither the
    // Finnish one nor the older Swedish one is found, while "other" stays.
    store.CacheUnusedProducts({swedish});
    store.CacheUnusedProducts({updated});

    EXPECT_FALSE(store.TryGetProductFromCache(u"small"_s, u"Finland"_s, u"100"_s));
    EXPECT_FALSE(store.TryGetProductFromCache(u"small"_s, u"Sweden"_s, u"100"_s));
    EXPECT_EQ(store.TryGetProductFromCache(u"small"_s, u"Sweden"_s, u"101"_s), updated);
    EXPECT_EQ(store.TryGetProductFromCache(u"other"_s, u"Finland"_s, other->lastUpdated), other);
}

TEST_F(DataStoreTest, ACachedFinishIsInTheSelectedProductOnlyAndLeavesWithTheCache)
{
    QStringList dropped;
    Connect(&store, &DataStore::TextureInvalidated, &store, [&](const QString& file) { dropped.append(file); });

    CachePhotoFinish(store, u"first"_s);
    CachePhotoFinish(store, u"second"_s);
    // Only one unstored finish is held at a time, so caching the second takes out all records of
    // the first.
    EXPECT_EQ(RecordsOf(u"first"_s, selected), 0);
    EXPECT_EQ(RecordsOf(u"second"_s, selected), 3);
    EXPECT_EQ(RecordsOf(u"second"_s, other), 0);

    store.EmptyCustomCaches();
    EXPECT_EQ(RecordsOf(u"second"_s, selected), 0);
    EXPECT_FALSE(store.CachedCustomFinish());
    EXPECT_THAT(dropped, ElementsAre(u"first.png", u"second.png"));
}

TEST_F(DataStoreTest, CachingNeverRemovesAStoredOrACatalogueRecord)
{
    CachePhotoFinish(store, u"stored"_s);
    EXPECT_TRUE(store.StoreCustomMaterial());
    // OAK is an id the catalogue already has. Caching over it must neither turn it into a custom
    // finish nor let the emptying below delete it.
    CachePhotoFinish(store, u"OAK"_s);
    CachePhotoFinish(store, u"stored"_s);
    store.EmptyCustomCaches();

    EXPECT_EQ(RecordsOf(u"stored"_s, selected), 3);
    EXPECT_EQ(RecordsOf(u"stored"_s, other), 3);
    EXPECT_FALSE(Require(selected->FindFinish(u"OAK"_s), "OAK").custom);
}

TEST_F(DataStoreTest, OnlyACustomFinishCanBeRemovedAndItLeavesEveryProduct)
{
    CachePhotoFinish(store, u"photo"_s);
    store.StoreCustomMaterial();
    store.EmptyCustomCaches();
    // One product is now only in the cache and the other only in the list, so the removal below
    // has to reach both places.
    store.CacheUnusedProducts({other});
    store.SetProducts({selected});

    EXPECT_FALSE(store.RemoveFinish(u"OAK"_s));
    EXPECT_TRUE(selected->FindFinish(u"OAK"_s));

    // The argument is a field of the very record being removed, so an id taken by reference must
    // not be read once that record is gone.
    EXPECT_TRUE(store.RemoveFinish(store.CustomFinishes().At(u"photo"_s)->id));
    EXPECT_FALSE(selected->FindFinish(u"photo"_s));
    EXPECT_FALSE(other->FindFinish(u"photo"_s));
    EXPECT_TRUE(store.CustomFinishes().empty() && store.CustomMaterials().empty() && store.CustomTextures().empty());
}

} // namespace
} // namespace Helvard::Data
