#pragma once

#include "data/Forward.h"
#include "platform/core/OrderedMap.h"

#include <QString>

#include <optional>
#include <vector>

namespace Helvard::Data {

struct ProductFamily;

/// What the data store needs of the files on the device, which a layer above it owns.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    /// Empty when there is no readable copy.
    virtual std::optional<std::vector<ProductFamily>> LoadProductFamilies() = 0;

    /// Each replaces its file; false, after an error line, when it could not.
    virtual bool SaveCustomFinishes(const OrderedMap<QString, FinishPtr>& finishes) = 0;
    virtual bool SaveCustomMaterials(const OrderedMap<QString, MaterialPtr>& materials) = 0;
    /// Also deletes the photos that none of the records names.
    virtual bool SaveCustomTextureData(const OrderedMap<QString, TexturePtr>& textures) = 0;

    virtual void SetNewCustomFinishSaved(bool saved) = 0;
};

} // namespace Helvard::Data
