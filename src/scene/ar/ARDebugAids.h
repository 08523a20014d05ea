#pragma once

// For developers. Each acts in every frame for as long as it exists.

#include "platform/device/ar/ArCamera.h"

#include <QProperty>

namespace Helvard::AR {

/// Shows a visual where the centre of the screen meets the plane.
class ARDebugPlane final : public QObject {
public:
    /// `camera` must outlive it.
    ARDebugPlane(Graphics::NodePtr visual, const Device::ArCamera& camera);

    bool visualizeDebugPlane = false;
};

/// Keeps the positions of the AR camera and of the car as texts, for two labels to bind to.
class ARDebugUI final : public QObject {
public:
    ARDebugUI(Graphics::NodePtr arCamera, Graphics::NodePtr carRoot);

    QProperty<QString> cameraText;
    QProperty<QString> carPositionText;
};

} // namespace Helvard::AR
