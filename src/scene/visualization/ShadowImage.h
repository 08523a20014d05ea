#pragma once

#include <QImage>

#include <functional>

namespace Helvard::Visualization {

/// A square picture of a soft shadow under a box that fills its middle 1/`spread` (`spread` > 1). `colour` gives each
/// pixel from its closeness to the box: 1 over the box, falling to 0 at the picture's edges.
QImage SoftShadowImage(float spread, const std::function<QRgb(float closeness)>& colour);

} // namespace Helvard::Visualization
