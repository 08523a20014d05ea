#pragma once

#include "data/Forward.h"
#include "platform/core/OrderedMap.h"

#include <QString>

#include <vector>

class QImage;

namespace Helvard::Controllers {

/// The user's own finishes: three files of records, and one PNG a photo. A save answers false, after an error line,
/// when it fails. The three files are replaced together (`FileBatch`), so that no record names another that is not
/// there.
///
/// A record file that cannot be read is never overwritten. It is set aside as "<name>.damaged-<n>" and counts as empty,
/// and the photos that it may name are spared from then on.
class CustomFinishFiles {
public:
    /// Writes the photo of a texture record.
    static bool SaveCustomTexture(const QImage& image, const Data::Texture& record);

    /// Replaces the three files, then removes the photos that no texture record names. When it fails, a restart
    /// finds either the old records or the new ones, and every photo that they name.
    static bool SaveCustomData(const OrderedMap<QString, Data::FinishPtr>& finishes,
                               const OrderedMap<QString, Data::MaterialPtr>& materials,
                               const OrderedMap<QString, Data::TexturePtr>& textures);
    static void RemoveUnusedTextures(const std::vector<Data::TexturePtr>& textures);

    /// Empty when there is no file.
    static std::vector<Data::FinishPtr> LoadCustomFinishes();
    static std::vector<Data::MaterialPtr> LoadCustomMaterials();
    static std::vector<Data::TexturePtr> LoadCustomTextures();
};

} // namespace Helvard::Controllers
