#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {

/// A model or texture file of the downloaded content.
struct File {
    QString url; ///< Path inside the content tree.

    QString ToString() const { return url; }
    bool operator==(const File&) const = default;

    HELVARD_JSON_RECORD(File, url)
};

} // namespace Helvard::Data
