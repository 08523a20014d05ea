#include "platform/device/ar/ArSession.h"

#include "platform/core/BackgroundWork.h"
#include "platform/device/camera/DeviceCamera.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace Helvard::Device {
namespace {

// A camera frame is tracked while the frame loop goes on, and the next one is taken as soon as it is in, so while AR is
// on there is seldom a moment without tracking under way. A wait for the app to settle that counted it would end only
// by chance, and never where tracking a picture takes longer than drawing one.
TEST(ArSession, TrackingLeavesTheAppSettled)
{
    Testing::TestPlatform platform;
    QImage room(720, 1280, QImage::Format_RGB32);
    room.fill(Qt::gray);
    const QString still = platform.temporary.filePath(u"room.jpg"_s);
    ASSERT_TRUE(room.save(still));
    const DeviceCamera camera(still);
    ArSession session;
    session.SetEnabled(true);

    int published = 0;
    QObject::connect(&session, &ArSession::FrameReceived, [&] { ++published; });
    int checksWhileTracking = 0;
    ASSERT_TRUE(platform.time.StepUntil(
        [&] {
            checksWhileTracking += BackgroundWork::IsPending() ? 1 : 0;
            EXPECT_TRUE(BackgroundWork::IsSettled()) << "after " << published << " frames";
            return published == 3;
        },
        10));
    EXPECT_GT(checksWhileTracking, 0) << "the clock still waits for the tracking";
    session.SetEnabled(false);
}

} // namespace
} // namespace Helvard::Device
