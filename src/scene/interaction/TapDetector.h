#pragma once

#include "platform/ui/Input.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace Helvard {

/// Tells a tap on the 3D view from a drag, a pinch and a press on the UI.
class TapDetector {
public:
    /// A finger that travels this many logical pixels, or more, is dragging.
    static constexpr qreal MouseDownThreshold = 5;

    /// Takes the touches of each frame in turn; gives the point of a tap that ends in this one.
    std::optional<QPointF> Update(const std::vector<UI::Touch>& touches);

private:
    std::optional<QPointF> m_mouseDownPosition;
};

} // namespace Helvard
