#pragma once

#include "app/persistence/CustomFinishFiles.h"
#include "app/persistence/DataPaths.h"
#include "app/persistence/ProductFiles.h"
#include "app/persistence/ReferenceFiles.h"
#include "app/persistence/SavedDesigns.h"
#include "app/persistence/TranslationFiles.h"
#include "app/persistence/UserPreferences.h"
#include "platform/core/ControllerBehaviour.h"
#include "platform/packages/ContentKeys.h"

#include <memory>

namespace Helvard::Data {
namespace ContactData {
struct ContactFormJson;
}
} // namespace Helvard::Data

namespace Helvard::Controllers {

/// Everything that the app keeps on the device, under one name; each base holds one duty. Nothing is cached: every
/// load reads again, and every save replaces a whole file atomically. Text is UTF-8. Main thread only.
class SaveController : public SingletonBehaviour<SaveController>,
                       public DataPaths,
                       public ReferenceFiles,
                       public ProductFiles,
                       public TranslationFiles,
                       public UserPreferences,
                       public SavedDesigns,
                       public CustomFinishFiles {
public:
    /// What comes before the path of a model, texture or text to make its content key.
    static inline const QString& ContentKeyPrefix = Packages::KeyPrefix;

    /// Serves as the storage of the data store, when there is one by now.
    SaveController();
    ~SaveController() override;

    /// Makes the folders that are missing, and finishes or discards the saves that a kill or a failure cut short.
    /// Run it before the files are read.
    void Initialize() override;

    /// False, after an error line, when the file could not be written.
    static bool SaveGenericJson(const QByteArray& content, const QString& path);
    /// Nothing when the file is missing.
    static std::optional<QByteArray> LoadGenericTextFile(const QString& path);
    /// Keeps a copy of a contact request, for developers.
    static bool SaveContactFormLocally(const Data::ContactData::ContactFormJson& form);

    /// Set when a custom finish has been stored; the edit panel that tells the user clears it.
    bool NewCustomFinishSaved() const { return m_newCustomFinishSaved; }
    void SetNewCustomFinishSaved(bool saved) { m_newCustomFinishSaved = saved; }

private:
    class Storage;

    std::unique_ptr<Storage> m_storage;
    bool m_newCustomFinishSaved = false;
};

} // namespace Helvard::Controllers
