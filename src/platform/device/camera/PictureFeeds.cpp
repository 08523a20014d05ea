/*
 * Plays the pictures of a file as camera frames, timed by the frame loop's clock. The opening
 * functions read the file up front and hand PictureFeed a count and a function that yields the
 * picture at an index; a still picture is a film of length one. A file that cannot be used becomes
 * a feed of length zero, which reports failure and gives no frames.
 */
#include "platform/device/camera/PictureFeeds.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

#include <QFile>
#include <QImageReader>

#include <cmath>
#include <functional>
#include <utility>

namespace Helvard::Device {
namespace {

class PictureFeed final : public CameraFeed {
public:
    using PictureAt = std::function<QImage(int index)>;

    PictureFeed(qsizetype count, PictureAt pictureAt) : m_count(count), m_pictureAt(std::move(pictureAt)) {}

    std::optional<CameraFrame> TakeFrame() override
    {
        const qint64 tick = std::llround((FrameLoop::Instance().Time() - m_startedAt) * PictureFeedRate);
        // Gives at most one frame a tick, and skips pictures when calls come late. HasFailed()
        // also guards the modulo below against a count of zero.
        if (HasFailed() || std::exchange(m_lastTick, tick) == tick)
            return std::nullopt;
        // In a film of 90 pictures, tick 95 shows picture 5.
        const auto index = static_cast<int>(tick % m_count);
        CameraFrame frame{.image = m_pictureAt(index), .number = index};
        return frame.image.isNull() ? std::nullopt : std::optional(frame);
    }

    bool HasFailed() const override { return m_count == 0; }

private:
    qsizetype m_count;
    PictureAt m_pictureAt;
    double m_startedAt = FrameLoop::Instance().Time();
    // Differs from tick 0, so that the first call already gives a frame.
    qint64 m_lastTick = -1;
};

std::unique_ptr<CameraFeed> Unreadable(const QString& path)
{
    Log::Error(u"Could not read the camera file "_s + path);
    return std::make_unique<PictureFeed>(0, nullptr);
}

/// Cuts where one file's end marker meets the next one's start marker.
QByteArrayList SplitJpegFiles(const QByteArray& film)
{
    const QByteArray start("\xFF\xD8\xFF");
    const QByteArray end("\xFF\xD9");
    QByteArrayList files;
    for (qsizetype from = film.indexOf(start); from >= 0 && from < film.size();) {
        // An end marker alone does not cut, since a thumbnail embedded in a JPEG has one too. The
        // last file runs to the end of the film, and bytes before the first start marker are
        // dropped.
        const qsizetype seam = film.indexOf(end + start, from);
        const qsizetype to = seam < 0 ? film.size() : seam + end.size();
        files.append(film.sliced(from, to - from));
        from = to;
    }
    return files;
}

} // namespace

std::unique_ptr<CameraFeed> OpenStillPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return Unreadable(path);
    return std::make_unique<PictureFeed>(1, [picture = std::move(picture)](int) { return picture; });
}

std::unique_ptr<CameraFeed> OpenMotionJpeg(const QString& path)
{
    QFile file(path);
    const QByteArrayList files = file.open(QFile::ReadOnly) ? SplitJpegFiles(file.readAll()) : QByteArrayList();
    if (files.isEmpty())
        return Unreadable(path);
    // Keeps the files compressed and decodes one for each frame; a damaged one gives a null image,
    // which TakeFrame leaves out.
    return std::make_unique<PictureFeed>(files.size(),
                                         [files](int index) { return QImage::fromData(files.at(index), "JPEG"); });
}

} // namespace Helvard::Device
