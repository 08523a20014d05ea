#pragma once

#include <QByteArray>
#include <QStringList>

// Checks of a product document for single values where lists are expected. Each gives one message for every one of
// `keys` that holds such a value, and throws `Json::ParseError` when the text is not JSON.

namespace Helvard::Data::DataUtility {

/// Looks at the meshes of every model.
QStringList FindNonArrayComponentsFromJson(const QByteArray& json, const QStringList& keys);

QStringList FindNonArrayMaterialsFromJson(const QByteArray& json, const QStringList& keys);

} // namespace Helvard::Data::DataUtility
