#pragma once

#include "platform/core/SoleInstance.h"
#include "platform/device/camera/CameraFeed.h"

#include <QString>

#include <memory>

namespace Helvard::Device {

/// The device's camera, the rear one if there are several, or a file that stands in for it.
class DeviceCamera : public SoleInstance<DeviceCamera> {
public:
    /// `file` is a still picture or a film, which repeats; empty for the real camera.
    /// Pictures and Motion JPEG films (.mjpeg) follow the frame loop's clock, other films play in real time.
    explicit DeviceCamera(QString file = {}) : m_file(std::move(file)) {}

    bool IsAvailable() const;
    /// Starts the camera in the format whose width is nearest to the one asked for; a file keeps its own size.
    /// Null when there is no camera. Most cameras serve one feed at a time.
    std::unique_ptr<CameraFeed> Open(int requestedWidth = 1280) const;

private:
    QString m_file;
};

} // namespace Helvard::Device
