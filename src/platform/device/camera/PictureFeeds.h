#pragma once

// Feeds that show the pictures of a file in step with the frame loop's clock.

#include "platform/device/camera/CameraFeed.h"

#include <memory>

namespace Helvard::Device {

/// Frames a second. Motion JPEG does not state a rate of its own.
inline constexpr int PictureFeedRate = 30;

/// The same picture again and again, turned upright by its EXIF data.
std::unique_ptr<CameraFeed> OpenStillPicture(const QString& path);
/// A film that is one JPEG file after another. Damaged frames are left out.
std::unique_ptr<CameraFeed> OpenMotionJpeg(const QString& path);

} // namespace Helvard::Device
