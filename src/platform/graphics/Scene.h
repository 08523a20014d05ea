#pragma once

#include "platform/graphics/Node.h"
#include "platform/graphics/Ray.h"
#include "platform/graphics/ShaderValues.h"

#include <optional>

namespace Helvard::Graphics {

struct RayHit {
    NodePtr node;
    QVector3D point;
    float distance = 0;
};

/// All that a camera can see: a tree of nodes and the global shader values.
class Scene {
public:
    Node& Root() { return *m_root; }
    const Node& Root() const { return *m_root; }
    ShaderValues& Globals() { return m_globals; }
    const ShaderValues& Globals() const { return m_globals; }

    /// The nearest front face of an active node whose collider is on.
    std::optional<RayHit> RayCast(const Ray& ray) const;

private:
    NodePtr m_root = Node::Create();
    ShaderValues m_globals;
};

} // namespace Helvard::Graphics
