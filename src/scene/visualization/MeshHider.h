#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/graphics/Node.h"

#include <vector>

namespace Helvard::Visualization {

/// Swaps two sets of nodes as a visitor enters and leaves a volume. The names tell what happens on leaving it.
struct MeshHider {
    Graphics::Bounds volume;
    std::vector<Graphics::NodePtr> objectsToHide;
    std::vector<Graphics::NodePtr> objectsToShow;

    void Follow(QVector3D visitor) const
    {
        Graphics::Bounds grown = volume;
        grown.Include(visitor);
        const bool inside = grown == volume;
        for (const Graphics::NodePtr& node : objectsToHide)
            node->SetActive(inside);
        for (const Graphics::NodePtr& node : objectsToShow)
            node->SetActive(!inside);
    }
};

} // namespace Helvard::Visualization
