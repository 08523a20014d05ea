#pragma once

#include "platform/core/Text.h"

#include <cstdint>

namespace Helvard::Packages {

/// Tells the operations of the content store apart.
using OperationId = std::uint64_t;

/// Why an operation of the content store failed.
struct ContentError {
    OperationId operation = 0;
    QString key;
    /// Neither the catalogue nor the app has the key.
    bool isUnknownKey = false;
    /// The app does not have the key, and there is no catalogue to say whether the content host has it.
    bool wantsCatalogue = false;
    QString message;

    QString ToString() const { return key + u": "_s + message; }
};

} // namespace Helvard::Packages
