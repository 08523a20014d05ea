#pragma once

#include "platform/graphics/Node.h"
#include "platform/graphics/Plane.h"

#include <vector>

namespace Helvard::Assets {

/// Cuts a wall into one more panel than there are planes: first what lies behind the first plane, last what lies in
/// front of the last. The planes are in the mesh's coordinates; each panel has the wall's pose and materials.
/// Throws when a plane misses what is left of the wall.
std::vector<Graphics::NodePtr> SplitWall(const Graphics::Node& wall, const std::vector<Graphics::Plane>& planes);

} // namespace Helvard::Assets
