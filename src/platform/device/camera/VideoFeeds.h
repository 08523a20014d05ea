#pragma once

// Feeds that come from the system's multimedia services, in real time.

#include "platform/device/camera/CameraFeed.h"

#include <memory>

namespace Helvard::Device {

bool HasSystemCamera();
std::unique_ptr<CameraFeed> OpenSystemCamera(int requestedWidth);
/// Any film that the system can decode, without its sound, again and again.
std::unique_ptr<CameraFeed> OpenVideoFile(const QString& path);

} // namespace Helvard::Device
