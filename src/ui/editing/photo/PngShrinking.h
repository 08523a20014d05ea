#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>

#include <optional>

namespace Helvard::UI {

/// Decodes a PNG file, from where `file` stands, at `size` (bounded by the picture's), a row at a time: each row is
/// added into the rows of the smaller picture as it comes, so that only that picture is ever held. Colours are averaged
/// over the pixels that each one covers; the file's colour space is kept. Null for a file that libpng refuses or that
/// is cut short. Nothing for an interlaced file, whose rows come in several passes and which has to be read whole. Safe
/// on a worker thread.
std::optional<QImage> DecodePngAtSize(QIODevice& file, QSize size);

} // namespace Helvard::UI
