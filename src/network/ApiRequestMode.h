#pragma once

#include "platform/core/Text.h"

#include <optional>

namespace Helvard::Networking {

/// Which servers the app talks to.
enum class ApiRequestMode { Production = 0, QA1 = 1, QA2 = 2, Localhost = 3, Offline = 4, Development = 5 };

/// The enumerator's name; the number of a value that has none.
QString ToString(ApiRequestMode mode);

/// The mode of that name; case matters.
std::optional<ApiRequestMode> ParseApiRequestMode(const QString& name);

} // namespace Helvard::Networking
