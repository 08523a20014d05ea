#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {

/// A thumbnail of the downloaded content.
struct Image {
    QString url; ///< Path inside the content tree; empty when there is no picture.

    bool operator==(const Image&) const = default;

    HELVARD_JSON_RECORD(Image, url)
};

} // namespace Helvard::Data
