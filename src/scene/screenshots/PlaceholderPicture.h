#pragma once

#include <QImage>

namespace Helvard {

/// A plain drawing of an empty car on a transparent ground, for designs that have no screenshot.
const QImage& PlaceholderPicture();

} // namespace Helvard
