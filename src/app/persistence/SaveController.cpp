/*
 * Connects the file classes to the data store and prepares their folders. A store that exists at
 * construction reaches the files through a `Storage` adapter, which forwards to the product family
 * and custom finish functions and passes the finish flag back to its owner. `Initialize` makes the
 * folders before it settles unfinished batches in two of them. The generic save and load use the
 * caller's path unchanged.
 */
#include "app/persistence/SaveController.h"

#include "app/persistence/FileBatch.h"
#include "data/design/ContactData.h"
#include "data/store/DataStore.h"
#include "data/store/IDataStorage.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace Helvard::Controllers {

/// The data store's view of the files.
class SaveController::Storage final : public Data::IDataStorage {
public:
    explicit Storage(SaveController& owner) : m_owner(owner) {}

    std::optional<std::vector<Data::ProductFamily>> LoadProductFamilies() override
    {
        return ReferenceFiles::LoadProductFamilies();
    }
    bool SaveCustomData(const OrderedMap<QString, Data::FinishPtr>& finishes,
                        const OrderedMap<QString, Data::MaterialPtr>& materials,
                        const OrderedMap<QString, Data::TexturePtr>& textures) override
    {
        return CustomFinishFiles::SaveCustomData(finishes, materials, textures);
    }
    void SetNewCustomFinishSaved(bool saved) override { m_owner.SetNewCustomFinishSaved(saved); }

private:
    // The owner holds this object in `m_storage`, so the reference stays valid for as long as the
    // adapter exists.
    SaveController& m_owner;
};

SaveController::SaveController() : m_storage(std::make_unique<Storage>(*this))
{
    if (Data::DataStore* store = Data::DataStore::Find())
        store->SetStorage(m_storage.get());
}

SaveController::~SaveController()
{
    // The store was given a raw pointer, and `m_storage` is destroyed right after this body, so
    // the pointer has to be withdrawn first. The store is looked up again because it may have gone
    // in the meantime.
    if (Data::DataStore* store = Data::DataStore::Find())
        store->SetStorage(nullptr);
}

void SaveController::Initialize()
{
    for (const QString& folder :
         {SavedDesignDirectory(), SettingsDirectory(), CustomDirectory(), CustomTextureDirectory()})
        Files::MakeFolder(folder);
    // What a save that was cut short left behind, before anything reads these folders.
    for (const QString& folder : {SavedDesignDirectory(), CustomDirectory()})
        FileBatch::Recover(folder);
}

bool SaveController::SaveGenericJson(const QByteArray& content, const QString& path)
{
    return Files::Write(path, content);
}

std::optional<QByteArray> SaveController::LoadGenericTextFile(const QString& path)
{
    return Files::Read(path);
}

bool SaveController::SaveContactFormLocally(const Data::ContactData::ContactFormJson& form)
{
    // The name is fixed, so each form replaces the one saved before it.
    const QString path = CustomDirectory() + u"/crm-save.json"_s;
    if (!Files::Write(path, form.ToJson(true)))
        return false;
    Log::Info(u"Saved CRM form to "_s + path);
    return true;
}

} // namespace Helvard::Controllers
