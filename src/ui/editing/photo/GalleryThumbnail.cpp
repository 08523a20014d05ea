#include "ui/editing/photo/GalleryThumbnail.h"

#include "platform/core/BackgroundWork.h"
#include "ui/editing/photo/PhotoFile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Helvard::UI {

namespace {

/// A read that the thumbnail has handed to a worker. It outlives the thumbnail when that goes first.
struct Reading {
    std::atomic<bool> wanted = true;
    std::atomic<bool> done = false;
    QImage image;
    // A test on a virtual clock waits for it.
    BackgroundWork work;
};

/// Gives up a read that has not begun when its thumbnail is scrolled away, so that a fast scroll leaves no queue.
struct GiveUpOnEnd {
    ~GiveUpOnEnd() { reading->wanted = false; }
    std::shared_ptr<Reading> reading;
};

/// Few at a time: a PNG is decoded at its full size before it is scaled. The application owns the pool, so that the
/// reads still running when it ends are waited for while the image plugins are still there.
QThreadPool& Readers()
{
    static QPointer<QThreadPool> readers;
    if (!readers) {
        readers = new QThreadPool(QCoreApplication::instance());
        readers->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
    }
    return *readers;
}

} // namespace

void GalleryThumbnail::SetPath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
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

    const auto reading = std::make_shared<Reading>();
    const GiveUpOnEnd giveUp{reading};
    Readers().start([reading, path, side] {
        if (reading->wanted)
            reading->image = LoadThumbnail(path, side);
        reading->done = true;
    });
    co_await Until([&] { return reading->done.load(); });

    m_image = std::move(reading->image);
    m_ready = true;
    emit imageChanged();
}

} // namespace Helvard::UI
