#include "ui/editing/photo/PhotoReading.h"

#include "platform/core/BackgroundWork.h"
#include "ui/editing/photo/PhotoFile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace Helvard::UI {

/// Shared with the worker, which may outlive the reader.
struct PhotoReading::State {
    std::atomic<bool> wanted = true;
    std::atomic<bool> done = false;
    QImage image;
    // A test on a virtual clock waits for it.
    BackgroundWork work;
};

namespace {

/// Few at a time, since each decoding holds a picture. The application owns the pool, so that the reads still running
/// when it ends are waited for while the image plugins are still there.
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

PhotoReading::PhotoReading(const QString& path, int side, bool urgent) : m_state(std::make_shared<State>())
{
    Readers().start(
        [state = m_state, path, side] {
            if (state->wanted)
                state->image = side > 0 ? LoadThumbnail(path, side) : LoadPhoto(path);
            state->done = true;
        },
        urgent ? 1 : 0);
}

PhotoReading::~PhotoReading()
{
    m_state->wanted = false;
}

bool PhotoReading::IsDone() const
{
    return m_state->done;
}

QImage PhotoReading::TakeImage()
{
    return m_state->done ? std::move(m_state->image) : QImage();
}

} // namespace Helvard::UI
