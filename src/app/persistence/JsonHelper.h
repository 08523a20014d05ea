#pragma once

#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <optional>
#include <vector>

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

/// Reads a bare array of records. A failure is logged under `filepath` and passed on as `Json::ParseError`.
template <typename T>
std::vector<T> getJsonArray(QByteArrayView json, const QString& filepath)
{
    std::optional<std::vector<T>> records = TryRead<std::vector<T>>(json, filepath);
    if (!records)
        throw Json::ParseError(filepath + u" is not a JSON array"_s);
    return std::move(*records);
}

} // namespace Helvard::Controllers::JsonHelper
