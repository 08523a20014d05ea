/*
 * Cuts a wall mesh plane by plane, setting the lower hull aside as a panel and passing the upper
 * hull on to the next cut.
 */
#include "scene/assets/WallSplit.h"

#include "platform/core/Failure.h"
#include "platform/graphics/MeshSlicer.h"

namespace Helvard::Assets {

std::vector<Graphics::NodePtr> SplitWall(const Graphics::Node& wall, const std::vector<Graphics::Plane>& planes)
{
    std::vector<Graphics::NodePtr> panels;
    Graphics::MeshPtr rest = wall.SharedMesh();
    for (const Graphics::Plane& plane : planes) {
        const std::optional<Graphics::Hulls> hulls = Graphics::Slice(Require(rest, "wall mesh"), plane);
        if (!hulls)
            throw Failure(u"Cutting plane %1 misses the wall %2"_s.arg(panels.size()).arg(wall.Name()));
        panels.emplace_back(wall.Clone())->SetMesh(hulls->lower);
        // Order matters, since each plane cuts only what the earlier ones left over: two planes
        // give lower, lower of the rest, rest.
        rest = hulls->upper;
    }
    // Without planes this is the sole panel, with the wall's whole mesh.
    panels.emplace_back(wall.Clone())->SetMesh(rest);
    return panels;
}

} // namespace Helvard::Assets
