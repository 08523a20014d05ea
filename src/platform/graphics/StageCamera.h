#pragma once

#include "platform/graphics/Camera.h"

#include <QObject>

namespace Helvard::Graphics {

/// A camera that the `Stage` draws frame after frame while it is enabled. The stage must exist first.
class StageCamera : public QObject, public Camera {
    Q_OBJECT

public:
    StageCamera();

    bool enabled = false;
    /// While set, the camera's last picture stays as it is.
    bool paused = false;
    /// A `Texture::RenderTarget`; null draws on the screen. Cameras with a target draw first, so that the others can
    /// show their pictures.
    TexturePtr target;

signals:
    void OnCameraPreRender();
    void OnCameraPostRender();
};

} // namespace Helvard::Graphics
