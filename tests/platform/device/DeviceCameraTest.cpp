/*
 * Checks how a picture or film file is played as a device camera. Encoded makes pictures whose
 * width identifies them, Open writes bytes to a temporary file and opens it, and Widths notes what
 * arrives frame by frame.
 */
#include "platform/device/camera/DeviceCamera.h"

#include "support/TestPlatform.h"

#include <QBuffer>
#include <QFile>

#include <gmock/gmock.h>

namespace Helvard::Device {
namespace {

QByteArray Encoded(int width, const char* format)
{
    QImage image(width, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

class DeviceCameraTest : public testing::Test {
protected:
    std::unique_ptr<CameraFeed> Open(const QString& name, const QByteArray& bytes)
    {
        QFile file(platform.temporary.filePath(name));
        file.open(QFile::WriteOnly);
        file.write(bytes);
        file.close();
        // The camera is a temporary, so the feed has to work without it.
        return DeviceCamera(file.fileName()).Open();
    }

    /// The widths of what the feed delivers in the next frames; 0 for nothing.
    std::vector<int> Widths(CameraFeed& feed, int frames)
    {
        std::vector<int> widths;
        for (int frame = 0; frame < frames; ++frame, platform.time.Step()) {
            // Without a new frame the default one has a null image, whose width is 0.
            widths.push_back(feed.TakeFrame().value_or(CameraFrame{}).image.width());
            EXPECT_FALSE(feed.TakeFrame()) << "a frame is delivered once";
        }
        return widths;
    }

    Testing::TestPlatform platform;
};

TEST_F(DeviceCameraTest, AFilmRepeatsAndLeavesOutADamagedFrame)
{
    // The damaged middle frame still takes its turn, seen as 0; after 30 the film starts again
    // with 10.
    const auto feed = Open(u"film.mjpeg"_s, Encoded(10, "JPEG") + "\xFF\xD8\xFF\xD9" + Encoded(30, "JPEG"));
    EXPECT_THAT(Widths(*feed, 5), testing::ElementsAre(10, 0, 30, 10, 0));
    EXPECT_FALSE(feed->HasFailed());
}

TEST_F(DeviceCameraTest, AStillPictureKeepsComing)
{
    EXPECT_THAT(Widths(*Open(u"still.png"_s, Encoded(20, "PNG")), 3), testing::ElementsAre(20, 20, 20));
}

TEST_F(DeviceCameraTest, AnUnreadableFileFailsAndAMissingOneIsNoCamera)
{
    // A file that exists but cannot be decoded gives a feed that reports failure, whereas a
    // missing file gives no feed at all.
    for (const auto& feed : {Open(u"a.mjpeg"_s, "no film"), Open(u"b.png"_s, Encoded(20, "PNG").left(40))}) {
        EXPECT_TRUE(feed->HasFailed());
        EXPECT_FALSE(feed->TakeFrame());
    }
    EXPECT_FALSE(DeviceCamera(platform.temporary.filePath(u"missing.png"_s)).Open());
}

} // namespace
} // namespace Helvard::Device
