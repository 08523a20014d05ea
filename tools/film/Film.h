#pragma once

#include "platform/device/ar/Pose.h"

#include <QString>

/// The sample film: a room with the AR marker on a table, seen along a known path by a camera with the default AR
/// settings. It goes there and back, so that it repeats without a cut.
namespace Helvard::Film {

/// In the sample catalogue's folder.
inline constexpr QLatin1StringView FileName("room.mjpeg");
inline constexpr int FrameCount = 180;

/// Where the camera truly is in a frame, in the marker's space.
Device::Pose CameraPose(int frame);

/// Needs a `QGuiApplication` with OpenGL. Throws `Failure` when the file cannot be written.
void Write(const QString& folder);

} // namespace Helvard::Film
