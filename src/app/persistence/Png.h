#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace Helvard::Controllers {

/// Nothing, after an error line, for a null image.
std::optional<QByteArray> EncodePng(const QImage& image);

} // namespace Helvard::Controllers
