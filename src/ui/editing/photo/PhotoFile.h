#pragma once

#include <QImage>
#include <QString>

namespace Helvard::UI {

/// Reads a JPEG or PNG file at its full size: upright by its EXIF data, opaque, and in sRGB.
/// Null for any other file, for one that is cut short, and for one that claims more pixels than a camera delivers.
/// Safe on a worker thread.
QImage LoadPhoto(const QString& path);

/// The picture that `LoadPhoto` would read, scaled down, never up, until it just covers a square of `side` pixels.
/// A JPEG is decoded at about that size, so that a large photo costs little memory and time. Null where `LoadPhoto`
/// is. Safe on a worker thread.
QImage LoadThumbnail(const QString& path, int side);

} // namespace Helvard::UI
