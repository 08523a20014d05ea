#pragma once

#include <QImage>

#include <optional>

namespace Helvard::Device {

struct CameraFrame {
    /// As the sensor delivers it.
    QImage image;
    /// Degrees clockwise that turn the image upright: 0, 90, 180 or 270.
    int rotation = 0;
    /// Whether the upright image is meant to be shown with left and right exchanged.
    bool mirrored = false;
    /// Counts from 0 as the frames come. In a film it is the frame's place, and starts again with the film.
    int number = 0;
};

/// A running camera. It stops when it is destroyed. Main thread only.
class CameraFeed {
public:
    CameraFeed() = default;
    virtual ~CameraFeed() = default;
    Q_DISABLE_COPY_MOVE(CameraFeed)

    /// The newest frame, if one has come since the last call. Older ones are dropped.
    virtual std::optional<CameraFrame> TakeFrame() = 0;
    /// The camera could not be started, or has broken down. The reason is in the log.
    virtual bool HasFailed() const = 0;
};

} // namespace Helvard::Device
