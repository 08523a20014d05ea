/*
 * Chooses the feed that plays the camera: the system's own without a file, otherwise one that
 * suits the file's name or content.
 */
#include "platform/device/camera/DeviceCamera.h"

#include "platform/device/camera/PictureFeeds.h"
#include "platform/device/camera/VideoFeeds.h"

#include <QFileInfo>
#include <QImageReader>

namespace Helvard::Device {

bool DeviceCamera::IsAvailable() const
{
    return m_file.isEmpty() ? HasSystemCamera() : QFileInfo(m_file).isFile();
}

std::unique_ptr<CameraFeed> DeviceCamera::Open(int requestedWidth) const
{
    if (!IsAvailable())
        return nullptr;
    if (m_file.isEmpty())
        return OpenSystemCamera(requestedWidth);
    // Has to come before the check of the content, where a film that starts like a JPEG picture
    // could pass for a still one.
    if (m_file.endsWith(u".mjpeg"_s, Qt::CaseInsensitive))
        return OpenMotionJpeg(m_file);
    return QImageReader::imageFormat(m_file).isEmpty() ? OpenVideoFile(m_file) : OpenStillPicture(m_file);
}

} // namespace Helvard::Device
