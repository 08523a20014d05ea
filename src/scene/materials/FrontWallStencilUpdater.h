#pragma once

#include "platform/graphics/Node.h"
#include "platform/graphics/ShaderNames.h"

#include <QObject>

namespace Helvard {

/// Every frame, switches the stencil test of a front wall's material by the side from which the camera looks.
/// The wall's up axis is its normal.
class FrontWallStencilUpdater : public QObject {
public:
    FrontWallStencilUpdater(Graphics::NodePtr wall, Graphics::NodePtr camera);

    float compareFuncInFront = Graphics::Property::StencilAlways;
    float compareFuncBehind = Graphics::Property::StencilEqual;

private:
    void Update();

    Graphics::NodePtr m_wall;
    Graphics::NodePtr m_camera;
};

} // namespace Helvard
