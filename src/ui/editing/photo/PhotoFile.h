#pragma once

#include <QImage>
#include <QString>

namespace Helvard::UI {

/// Reads a JPEG or PNG file at its full size: upright by its EXIF data, opaque, and in sRGB.
/// Null for any other file, for one that is cut short, and for one that claims more pixels than a camera delivers.
/// Safe on a worker thread.
QImage LoadPhoto(const QString& path);

} // namespace Helvard::UI
