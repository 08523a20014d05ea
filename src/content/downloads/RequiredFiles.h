#pragma once

#include "data/Forward.h"
#include "network/tree/DirectoryTree.h"

#include <QStringList>

#include <vector>

namespace Helvard::Content {

/// The content files that a product needs on the device: its models, its textures in the pre-download quality, its
/// thumbnails, and the current rules files.
Networking::DirectoryTree FindRequiredFiles(const Data::Product& product);

/// The pictures that the pickers show for a product, each once.
QStringList FindThumbnailFiles(const Data::Product& product);

/// The files that any of the products needs.
Networking::DirectoryTree GetAssetTreeForProducts(const std::vector<Data::ProductPtr>& products);

} // namespace Helvard::Content
