#pragma once

#include "platform/graphics/Node.h"

#include <QColor>

#include <functional>

class QPainter;

namespace Helvard::Graphics {

/// A node without a parent that shows a shape in one unlit colour on a square in its xz plane, face up.
/// `paint` fills the shape, in coordinates from -1 to 1; the top of its drawing points along +z.
NodePtr MakeDecal(float edge, const QColor& color, const std::function<void(QPainter&)>& paint);

} // namespace Helvard::Graphics
