/*
 * Delivers camera frames from Qt Multimedia, either from a live camera or from a looping film.
 * Both feeds build on SinkFeed: they direct their source to its sink, whose signal overwrites the
 * newest frame, and TakeFrame hands that frame out once. Errors of the sources arrive at Fail, and
 * from then on HasFailed stays true.
 */
#include "platform/device/camera/VideoFeeds.h"

#include "platform/core/Guard.h"

#include <QCamera>
#include <QDir>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <utility>

namespace Helvard::Device {
namespace {

/// Keeps the newest frame that reached its sink, and converts only those that are taken.
class SinkFeed : public CameraFeed {
public:
    SinkFeed()
    {
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink,
                         [this](const QVideoFrame& frame) { m_newest = frame; });
    }

    std::optional<CameraFrame> TakeFrame() override
    {
        // Leaves an invalid frame behind, so a second call before the next frame arrives returns
        // nothing.
        QVideoFrame video = std::exchange(m_newest, {});
        if (!video.isValid())
            return std::nullopt;
        // Rotation and mirroring must be read before they are cleared below; left set, they could
        // be applied by toImage() and then once more by the user of the frame. The number rises
        // even if the conversion fails, which leaves a gap.
        CameraFrame frame{.rotation = video.rotationAngle(), .mirrored = video.mirrored(), .number = m_taken++};
        // Qt's versions differ in whether the conversion applies these two.
        video.setRotationAngle(QVideoFrame::Rotation0);
        video.setMirrored(false);
        frame.image = video.toImage();
        return frame.image.isNull() ? std::nullopt : std::optional(frame);
    }

    bool HasFailed() const override { return m_failed; }

protected:
    QVideoSink* Sink() { return &m_sink; }

    void Fail(const QString& reason)
    {
        // Only the first failure is logged, however many errors the source reports after it.
        if (!std::exchange(m_failed, true))
            Log::Error(u"The camera failed: "_s + reason);
    }

private:
    QVideoFrame m_newest;
    int m_taken = 0;
    bool m_failed = false;
    // Declared last and so destroyed first, while m_newest, which its signal writes to, still
    // exists.
    QVideoSink m_sink;
};

QCameraDevice RearCamera()
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    const auto rear = std::ranges::find(devices, QCameraDevice::BackFace, &QCameraDevice::position);
    // A camera that states no position, such as many a webcam, is reached through the system's
    // default.
    return rear == devices.end() ? QMediaDevices::defaultVideoInput() : *rear;
}

/// The fastest among those of the nearest width.
QCameraFormat NearestFormat(const QCameraDevice& device, int width)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    // Pairs compare the width's distance first and the negated rate second. For 1280, a format of
    // 1280 at 60 gives (0, -60) and beats 1280 at 30 with (0, -30) and 1920 at 60 with (640, -60).
    // Heights are not compared.
    const auto nearest = std::ranges::min_element(formats, {}, [width](const QCameraFormat& format) {
        return std::pair(std::abs(format.resolution().width() - width), -format.maxFrameRate());
    });
    return nearest == formats.end() ? QCameraFormat() : *nearest;
}

class SystemCameraFeed final : public SinkFeed {
public:
    explicit SystemCameraFeed(int requestedWidth) : m_camera(RearCamera())
    {
        // Connected before start(), so that an error raised while the camera starts reaches Fail.
        Connect(&m_camera, &QCamera::errorOccurred, &m_camera, [this] { Fail(m_camera.errorString()); });
        m_camera.setCameraFormat(NearestFormat(m_camera.cameraDevice(), requestedWidth));
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(Sink());
        m_camera.start();
    }

private:
    QMediaCaptureSession m_session;
    QCamera m_camera;
};

class VideoFileFeed final : public SinkFeed {
public:
    explicit VideoFileFeed(const QString& path)
    {
        Connect(&m_player, &QMediaPlayer::errorOccurred, &m_player, [this] { Fail(m_player.errorString()); });
        // The player gets no audio output, which is what keeps the film silent.
        m_player.setVideoSink(Sink());
        // fromLocalFile() would turn a relative path into a relative URL, so the path is first
        // made absolute against the working directory.
        m_player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        m_player.setLoops(QMediaPlayer::Infinite);
        m_player.play();
    }

private:
    QMediaPlayer m_player;
};

} // namespace

bool HasSystemCamera()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Loading the multimedia back end is slow, and every start of the app asks.
    if (QDir(u"/dev"_s).entryList({u"video*"_s}, QDir::System).isEmpty())
        return false;
#endif
    // A video device in /dev need not be a camera, so the list from Qt decides.
    return !QMediaDevices::videoInputs().isEmpty();
}

std::unique_ptr<CameraFeed> OpenSystemCamera(int requestedWidth)
{
    return std::make_unique<SystemCameraFeed>(requestedWidth);
}

std::unique_ptr<CameraFeed> OpenVideoFile(const QString& path)
{
    return std::make_unique<VideoFileFeed>(path);
}

} // namespace Helvard::Device
