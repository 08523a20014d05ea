#pragma once

#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"

namespace Helvard::Testing {

/// The product "small" of small-product.json, with its tables populated: a few options of each kind and the predesign
/// "oak-room", but no 3D models. `mergePatch` is laid over the document first; a list in it replaces the whole list.
Data::ProductPtr SmallProduct(const QByteArray& mergePatch = "{}");

/// Leaves the store as a user in Finland would who has picked the product and its predesign, a copy of which becomes
/// the current design.
Data::ProductPtr SelectSmallProduct(Data::DataStore& store, const QByteArray& mergePatch = "{}");

Data::ComponentVisualizationPtr Choice(const QString& component, const QString& componentType, const QString& finish,
                                       const QStringList& positions = {});

/// Caches the three records of a photo finish, as the custom-material flow does before it stores them.
void CachePhotoFinish(Data::IDataContext& context, const QString& id);

} // namespace Helvard::Testing
