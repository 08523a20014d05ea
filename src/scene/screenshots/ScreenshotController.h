#pragma once

#include "data/design/ScreenshotType.h"
#include "platform/core/ControllerBehaviour.h"
#include "platform/graphics/Camera.h"

#include <QImage>
#include <QSize>

#include <map>
#include <span>

namespace Helvard::Controllers {

struct ScreenshotCameraSettings {
    Data::ScreenshotType type = Data::ScreenshotType::Front;
    /// The direction of view, in degrees.
    float yaw = 0;
    float pitch = 0;
    QSize resolution{2048, 2048};
};

/// Photographs the car that the scene shows, on a transparent ground.
class ScreenshotController final : public ControllerBehaviour<ScreenshotController> {
    Q_OBJECT

public:
    /// One picture of every type, the specification card included.
    static std::map<Data::ScreenshotType, QImage> TakeScreenshots();
    /// One picture a camera, and the card, which is made from the front picture. Throws without a front camera.
    static std::map<Data::ScreenshotType, QImage>
    TakeScreenshotsWith(std::span<const ScreenshotCameraSettings> cameras);
    static QImage TakeScreenshot(const ScreenshotCameraSettings& settings);
    /// Moves the camera back along its direction of view until the whole car is in its picture.
    static void FitToFrustum(const Graphics::Camera& camera);

    /// What stands in for a picture that a saved design lacks.
    static QImage GetDefaultScreenshot(Data::ScreenshotType type);
};

} // namespace Helvard::Controllers
