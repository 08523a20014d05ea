#pragma once

#include "data/Forward.h"
#include "network/tree/DirectoryTree.h"

#include <QStringList>

#include <vector>

namespace Helvard::Content {

/// The content files that a product needs on the device: its models, its textures in the pre-download quality, its
/// thumbnails, and the current rules files. A path may occur more than once.
QStringList FindRequiredFiles(const Data::Product& product);

/// The pictures that the pickers show for a product, each once.
QStringList FindThumbnailFiles(const Data::Product& product);

/// The union of the required files of several products. Takes long for a large range; any thread may call it.
Networking::DirectoryTree GetAssetTreeForProducts(const std::vector<QStringList>& requiredFiles);

} // namespace Helvard::Content
