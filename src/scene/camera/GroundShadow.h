#pragma once

#include "platform/graphics/Node.h"

namespace Helvard::Controllers {

/// A soft shadow under the car, which stands it on the 3D view's backdrop instead of leaving it afloat.
class GroundShadow {
public:
    /// Only the orbit camera draws it.
    static constexpr int Layer = 14;

    explicit GroundShadow(Graphics::Node& parent);
    ~GroundShadow() { m_node->Detach(); }
    Q_DISABLE_COPY_MOVE(GroundShadow)

    void PlaceUnder(const Graphics::Bounds& car);
    /// Hidden at first.
    void SetShown(bool shown) { m_node->SetActive(shown); }

private:
    Graphics::NodePtr m_node;
};

} // namespace Helvard::Controllers
