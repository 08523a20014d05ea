#pragma once

#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <optional>

namespace Helvard::Controllers::JsonHelper {

/// Reads the text of a file. A failure is logged under `filepath` and gives nothing.
template <typename T>
std::optional<T> TryRead(QByteArrayView json, const QString& filepath)
{
    std::optional<T> value = Json::TryRead<T>(json);
    if (!value)
        Log::Error(u"Issue with json "_s + filepath);
    return value;
}

} // namespace Helvard::Controllers::JsonHelper
