/*
 * Walks the scene tree from its root and flattens it into a list with one entry for each material
 * slot that has triangles to draw. World matrices are multiplied up on the way down, so an entry
 * no longer depends on its node.
 */
#include "platform/graphics/render/DrawList.h"

#include <algorithm>

namespace Helvard::Graphics {

namespace {

void AddSlots(const Node& node, const QMatrix4x4& world, DrawList& items)
{
    const MeshPtr& mesh = node.SharedMesh();
    const Bounds bounds = mesh->LocalBounds().Transformed(world);
    // The shorter list rules: 3 mesh slots and 2 materials give at most 2 items.
    for (std::size_t slot = 0; slot < std::min(mesh->SlotTriangles().size(), node.Materials().size()); ++slot) {
        const MaterialPtr& material = node.Materials()[slot];
        if (material && !mesh->SlotTriangles()[slot].empty())
            items.push_back({mesh, slot, material, material->Revision(), world, bounds, LayerBit(node.Layer())});
    }
}

void Collect(const Node& node, const QMatrix4x4& parentWorld, LayerMask layers, DrawList& items)
{
    if (!node.IsActive())
        return;
    const QMatrix4x4 world = parentWorld * node.LocalMatrix();
    // A node on another layer is left out, but its children are still visited.
    if (node.SharedMesh() && (layers & LayerBit(node.Layer())) != 0)
        AddSlots(node, world, items);
    for (const NodePtr& child : node.Children())
        Collect(*child, world, layers, items);
}

} // namespace

DrawList CollectDrawItems(const Scene& scene, LayerMask layers)
{
    DrawList items;
    Collect(scene.Root(), {}, layers, items);
    return items;
}

} // namespace Helvard::Graphics
