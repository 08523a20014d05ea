#pragma once

#include "platform/core/Text.h"

namespace Helvard::Packages {

/// A content key is this prefix and the file's path below the content folder.
inline const QString KeyPrefix = u"Content/"_s;

} // namespace Helvard::Packages
