#pragma once

#include "platform/device/ar/ArSettings.h"
#include "platform/device/ar/MarkerDetector.h"
#include "platform/device/ar/Pose.h"
#include "platform/device/camera/CameraFeed.h"

#include <QColor>

namespace Helvard::Device {

/// What one frame of the camera tells about the room.
struct ArFrame {
    /// Upright.
    QImage picture;
    /// In pixels of `picture`.
    float focalLength = 1;
    /// In the marker's space: metres from its centre, y up from its face, z towards its top edge.
    /// Empty when the marker is not in sight.
    std::optional<Pose> cameraPose;
    /// What a white surface looks like in this room, compared with a well and neutrally lit one.
    QColor light = Qt::white;
    /// The camera frame's.
    int number = 0;
};

/// Follows the camera through its frames, which it must be given in order. For one thread at a time.
class MarkerTracker {
public:
    explicit MarkerTracker(ArSettings settings) : m_settings(settings) {}

    ArFrame Track(const CameraFrame& frame);

private:
    std::optional<Pose> FindMarker(const QImage& picture, float focalLength);

    ArSettings m_settings;
    MarkerDetector m_detector;
    std::optional<MarkerCorners> m_corners;
    std::optional<Pose> m_markerPose;
    std::optional<QVector3D> m_light;
};

} // namespace Helvard::Device
