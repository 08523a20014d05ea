#pragma once

#include "platform/core/Text.h"

namespace Helvard::BuildInfo {

/// The app's version, such as "2.2.0".
QString Version();

/// The commit that the app was built from; empty outside a checkout.
QString CommitHash();

} // namespace Helvard::BuildInfo
