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

    /// Replaces the files of the three stores together, then deletes the photos that none of the texture records
    /// names. False, after an error line, when it could not; a restart then finds the old records or the new ones.
    virtual bool SaveCustomData(const OrderedMap<QString, FinishPtr>& finishes,
                                const OrderedMap<QString, MaterialPtr>& materials,
                                const OrderedMap<QString, TexturePtr>& textures) = 0;

    virtual void SetNewCustomFinishSaved(bool saved) = 0;
};

} // namespace Helvard::Data
