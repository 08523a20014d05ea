#pragma once

#include "platform/device/ar/MarkerDetector.h"
#include "platform/device/ar/Pose.h"

#include <optional>

namespace Helvard::Device {

/// The marker's pose in the space of a camera that sees its corners in these directions: (x / z, y / z), y up.
/// The marker lies in its own xz plane, face up, with its top edge towards +z.
///
/// From afar two tilts explain the corners almost equally well; then the one near `previous` is taken.
/// Empty when the corners are not those of a square in front of the camera.
std::optional<Pose> SolveMarkerPose(const MarkerCorners& directions, float markerSize,
                                    const std::optional<Pose>& previous);

} // namespace Helvard::Device
