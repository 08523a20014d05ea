#pragma once

#include "platform/graphics/Node.h"

namespace Helvard::Film {

/// Furnishes the marker's space: the marker lies at the origin, on a table. Every surface carries its own light.
void BuildRoom(Graphics::Node& root, float markerSize);

} // namespace Helvard::Film
