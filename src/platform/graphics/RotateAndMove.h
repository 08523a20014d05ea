#pragma once

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/graphics/Node.h"

#include <QObject>

namespace Helvard::Graphics {

/// Keeps a node turning for as long as it lives.
class RotateAndMove : public QObject {
public:
    /// `rotation` is Euler angles, in degrees a second.
    RotateAndMove(const NodePtr& node, QVector3D rotation)
    {
        Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, [node, rotation] {
            const QVector3D step = rotation * FrameLoop::Instance().DeltaTime();
            node->SetLocalRotation(node->LocalRotation() * QQuaternion::fromEulerAngles(step));
        });
    }
};

} // namespace Helvard::Graphics
