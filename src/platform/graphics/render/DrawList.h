#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Scene.h"

#include <QMatrix4x4>

#include <cstdint>
#include <vector>

namespace Helvard::Graphics {

/// One material slot of one active node, as it is at this moment.
struct DrawItem {
    MeshPtr mesh;
    std::size_t slot = 0;
    MaterialPtr material;
    std::uint64_t materialRevision = 0;
    QMatrix4x4 world;
    Bounds bounds;
    LayerMask layer = 0;

    Shader ItemShader() const { return material->MaterialShader(); }
    bool operator==(const DrawItem&) const = default;
};

/// Equal lists give equal pictures.
using DrawList = std::vector<DrawItem>;

DrawList CollectDrawItems(const Scene& scene, LayerMask layers);

} // namespace Helvard::Graphics
