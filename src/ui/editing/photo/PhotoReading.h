#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace Helvard::UI {

/// Reads a photo (`LoadPhoto`) or a thumbnail (`LoadThumbnail`) on one of a few worker threads, from the moment it is
/// made. Whoever waits for it polls `IsDone`. Destroying it gives the read up: one that has not begun never does, and
/// one under way ends on its worker, so leaving a screen never waits for a decoding.
class PhotoReading {
public:
    /// A `side` of 0 reads the whole photo. An urgent read goes before the thumbnails that wait.
    PhotoReading(const QString& path, int side, bool urgent = false);
    ~PhotoReading();
    PhotoReading(const PhotoReading&) = delete;
    PhotoReading& operator=(const PhotoReading&) = delete;
    PhotoReading(PhotoReading&&) = delete;
    PhotoReading& operator=(PhotoReading&&) = delete;

    bool IsDone() const;
    /// Null until the read is done, and where the loading function gives null. Once.
    QImage TakeImage();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace Helvard::UI
