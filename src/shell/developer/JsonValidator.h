#pragma once

#include <QByteArray>
#include <QStringList>

namespace Helvard::Utilities::JsonValidator {

/// One message for each of `keys` that holds a single value, in the meshes and materials of a product document.
/// Throws `Json::ParseError` when the text is not JSON.
QStringList ValidateProduct(const QByteArray& json, const QStringList& keys = {});

} // namespace Helvard::Utilities::JsonValidator
