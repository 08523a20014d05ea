#pragma once

#include "data/Forward.h"
#include "platform/core/OrderedMap.h"

#include <QString>

#include <vector>

class QImage;

namespace Helvard::Controllers {

/// The user's own finishes: three files of records, and one PNG a photo. A save answers false, after an error line,
/// when it fails.
///
/// A record file that cannot be read is never overwritten. It is set aside as "<name>.damaged-<n>" and counts as empty,
/// and the photos that it may name are spared from then on.
class CustomFinishFiles {
public:
    /// Writes the photo of a texture record.
    static bool SaveCustomTexture(const QImage& image, const Data::Texture& record);

    static bool SaveCustomFinishes(const OrderedMap<QString, Data::FinishPtr>& finishes);
    static bool SaveCustomMaterials(const OrderedMap<QString, Data::MaterialPtr>& materials);
    /// Then removes the photos that no record names.
    static bool SaveCustomTextureData(const OrderedMap<QString, Data::TexturePtr>& textures);
    static void RemoveUnusedTextures(const std::vector<Data::TexturePtr>& textures);

    /// Empty when there is no file.
    static std::vector<Data::FinishPtr> LoadCustomFinishes();
    static std::vector<Data::MaterialPtr> LoadCustomMaterials();
    static std::vector<Data::TexturePtr> LoadCustomTextures();
};

} // namespace Helvard::Controllers
