/*
 * Keeps the user's own finishes, materials and textures in step across three places: the custom
 * tables, the storage behind them and the product tables that the rest of the app reads. A record
 * being edited is first cached and lent to the selected product alone. StoreCustomMaterial moves
 * it into the custom tables, writes them out and hands them to all loaded products;
 * EmptyCustomCaches takes back what was only lent.
 */
#include "data/store/DataStore.h"

#include "data/catalogue/Product.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/store/IDataStorage.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Helvard::Data {
namespace {

// Skips null records, so callers may pass an empty cache slot.
template <typename T>
void AddToStore(Table<T>& store, const T& record)
{
    if (record)
        store.TryAdd(record->id, record);
}

template <typename T>
Table<T> StoreOf(const std::vector<T>& records)
{
    Table<T> store;
    for (const T& record : records)
        AddToStore(store, record);
    return store;
}

/// Whether a product's table holds the cached record only because it was cached. Such a record leaves with the cache;
/// a stored one, or one of the catalogue that merely has the same id, stays.
template <typename T>
bool IsOnLoan(const T& cached, const Table<T>& store, const Table<T>& productTable)
{
    if (!cached || store.Contains(cached->id))
        return false;
    // Compares the pointers, not the contents: a different record under the same id is not the
    // lent one.
    const T* entry = productTable.Find(cached->id);
    return entry && *entry == cached;
}

} // namespace

void DataStore::LoadCustomData(const std::vector<FinishPtr>& finishes, const std::vector<MaterialPtr>& materials,
                               const std::vector<TexturePtr>& textures)
{
    // The tables are replaced, not merged, so custom records that are not in the arguments are
    // dropped here.
    m_customFinishes = StoreOf(finishes);
    m_customMaterials = StoreOf(materials);
    m_customTextures = StoreOf(textures);
    ApplyCustomDataToProducts();
    if (!finishes.empty() || !materials.empty() || !textures.empty())
        Log::Info(u"Loaded custom data to memory: \n"_s + CustomDataCounts(u"TextureData"_s));
}

void DataStore::ApplyCustomDataToProducts()
{
    // Custom data that is loaded before the products stays in the tables, and this has to be
    // called again once the products are set.
    if (!m_productsSet) {
        Log::Error(u"Failed to apply custom data to products, products list was null"_s);
        return;
    }
    for (const ProductPtr& product : m_products) {
        product->AddFinishes(m_customFinishes.Values());
        product->AddMaterials(m_customMaterials.Values());
        product->AddTextures(m_customTextures.Values());
    }
}

void DataStore::CacheCustomFinish(FinishPtr finish)
{
    // The slot changes even when no product is selected; the old record is kept aside to decide
    // whether it must leave the product.
    const FinishPtr previous = std::exchange(m_cachedFinish, std::move(finish));
    if (!m_selectedProduct)
        return;
    // The old record goes before the new one is added, so that a new version with the same id
    // finds its place free.
    if (IsOnLoan(previous, m_customFinishes, m_selectedProduct->Finishes()))
        m_selectedProduct->RemoveFinish(previous->id);
    m_selectedProduct->TryAddFinish(m_cachedFinish);
}

void DataStore::CacheCustomMaterial(MaterialPtr material)
{
    const MaterialPtr previous = std::exchange(m_cachedMaterial, std::move(material));
    if (!m_selectedProduct)
        return;
    // A material that is already in m_customMaterials stays in the product, since it no longer
    // depends on the cache.
    if (IsOnLoan(previous, m_customMaterials, m_selectedProduct->CustomMaterials()))
        m_selectedProduct->RemoveMaterial(previous->id);
    m_selectedProduct->TryAddMaterial(m_cachedMaterial);
}

void DataStore::CacheCustomTexture(TexturePtr texture)
{
    const TexturePtr previous = std::exchange(m_cachedTexture, std::move(texture));
    if (!m_selectedProduct)
        return;
    if (IsOnLoan(previous, m_customTextures, m_selectedProduct->Textures()))
        m_selectedProduct->RemoveTexture(previous->id);
    // Also reached with null when the cache is being emptied.
    m_selectedProduct->TryAddTexture(m_cachedTexture);
}

bool DataStore::StoreCustomMaterial()
{
    // The tables are filled before the write, because WriteCustomFiles saves their whole contents.
    AddToStore(m_customMaterials, m_cachedMaterial);
    AddToStore(m_customTextures, m_cachedTexture);
    AddToStore(m_customFinishes, m_cachedFinish);
    const bool written = WriteCustomFiles();
    // Without a storage the write counts as done, but there is nobody to tell.
    if (written && m_storage)
        m_storage->SetNewCustomFinishSaved(true);
    // Runs after a failed write too: the finish is then usable in memory, and the caller learns of
    // the failure from the result.
    ApplyCustomDataToProducts();
    return written;
}

bool DataStore::RemoveFinish(const QString& finishId)
{
    bool removed = false;
    // A finish that was cached but not yet stored can be removed as well.
    if (m_customFinishes.Contains(finishId) || (m_cachedFinish && m_cachedFinish->id == finishId)) {
        ForgetCustomFinish(finishId);
        // Reports the write, not the removal: the finish is gone from memory even when this is
        // false.
        removed = WriteCustomFiles();
    } else {
        Log::Error(u"Tried to remove finish %1 but the finish is not in the custom finishes"_s.arg(finishId));
    }
    Log::Info(u"Removed custom finish. Following remain: \n"_s + CustomDataCounts(u"Textures"_s));
    return removed;
}

void DataStore::ForgetCustomFinish(const QString& finishId)
{
    for (const ProductPtr& product : m_products)
        product->RemoveFinish(finishId);
    // A cached product comes back with the next change of country, and must not bring the finish with it.
    for (const ProductPtr& product : std::as_const(m_cachedProducts))
        product->RemoveFinish(finishId);
    // The material and the texture are looked up under the finish's own id.
    m_customMaterials.Remove(finishId);
    m_customTextures.Remove(finishId);
    // Last, because `finishId` may be a field of this record.
    m_customFinishes.Remove(finishId);
}

void DataStore::EmptyCustomCaches()
{
    // Goes through the setters instead of resetting the fields, so that lent records also leave
    // the selected product. They are looked for only in the product selected now, so this belongs
    // before a change of selection.
    CacheCustomFinish(nullptr);
    CacheCustomMaterial(nullptr);
    CacheCustomTexture(nullptr);
    m_cameraTexture = {};
    Log::Info(u"Emptied user generated content caches"_s);
}

void DataStore::ReloadCustomTexture(const Texture& texture)
{
    // A texture without a file has no loaded image to invalidate.
    if (texture.file)
        emit TextureInvalidated(texture.file->url);
}

bool DataStore::WriteCustomFiles()
{
    // Having no storage counts as success, which lets custom finishes work in memory alone.
    return !m_storage || m_storage->SaveCustomData(m_customFinishes, m_customMaterials, m_customTextures);
}

QString DataStore::CustomDataCounts(const QString& texturesLabel) const
{
    // Each arg call fills the lowest marker left, so the order of the calls matters: "Finishes: 2
    // | Materials: 2 | Textures: 1".
    return u"Finishes: %1 | Materials: %2 | %3: %4"_s.arg(m_customFinishes.size())
        .arg(m_customMaterials.size())
        .arg(texturesLabel)
        .arg(m_customTextures.size());
}

} // namespace Helvard::Data
