#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/graphics/Plane.h"

#include <optional>

namespace Helvard::Graphics {

struct Hulls {
    /// The part on the side that the plane's normal points away from.
    MeshPtr lower;
    MeshPtr upper;
};

/// Cuts a mesh by a plane in its own coordinates. Both hulls keep the mesh's slots and texture coordinates, and are
/// closed along the cut where the mesh was closed. Empty when the plane does not cross the mesh.
std::optional<Hulls> Slice(const Mesh& mesh, const Plane& plane);

} // namespace Helvard::Graphics
