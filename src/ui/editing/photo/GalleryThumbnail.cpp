/*
 * Reads a thumbnail in a routine that waits for a size, polls a PhotoReading and then publishes
 * the image. SetPath drops the old read and picture; while the item is not visible, the new read
 * is left to OnShow.
 */
#include "ui/editing/photo/GalleryThumbnail.h"

#include "ui/editing/photo/PhotoReading.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

void GalleryThumbnail::SetPath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    // Without this, a read of the old path could still finish and put its picture under the new
    // one.
    StopAllRoutines();
    m_image = {};
    m_ready = false;
    emit pathChanged();
    emit imageChanged();
    if (isComponentComplete() && isVisible() && window())
        StartRoutine(Read(path));
}

void GalleryThumbnail::OnShow()
{
    if (!m_ready)
        StartRoutine(Read(m_path));
}

Routine GalleryThumbnail::Read(QString path)
{
    if (path.isEmpty())
        co_return;
    co_await Until([&] { return !size().isEmpty(); });
    const auto side = static_cast<int>(std::ceil(std::max(width(), height()) * window()->effectiveDevicePixelRatio()));

    // Given up when the thumbnail is scrolled away, so that a fast scroll leaves no queue.
    PhotoReading reading(path, side);
    co_await Until([&] { return reading.IsDone(); });

    m_image = reading.TakeImage();
    m_ready = true;
    emit imageChanged();
}

} // namespace Helvard::UI
