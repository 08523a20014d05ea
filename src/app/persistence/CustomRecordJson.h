#pragma once

#include "data/Forward.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace Helvard::Controllers::CustomRecordJson {

// The form of the three custom-finish files, which is not the catalogue's: an indented array of objects with
// PascalCase keys, where a missing value is null. Keys are read in any letter case.

QByteArray Write(const std::vector<Data::FinishPtr>& finishes);
QByteArray Write(const std::vector<Data::MaterialPtr>& materials);
QByteArray Write(const std::vector<Data::TexturePtr>& textures);

/// For a Finish, a Material or a Texture. Nothing unless the text is an array of records that all have an id.
template <typename Record>
std::optional<std::vector<std::shared_ptr<Record>>> Read(const QByteArray& json);

} // namespace Helvard::Controllers::CustomRecordJson
