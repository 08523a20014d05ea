/*
 * Checks a viewer's lens optics and the head tracking against cases small enough to work out by
 * hand. The optics tests start from sizes in metres, and the orientation tests feed in turning
 * rates and gravity with their time steps and then compare Euler angles in degrees.
 */
#include "platform/device/stereo/EyeOptics.h"
#include "platform/device/stereo/HeadOrientation.h"

#include <gtest/gtest.h>

namespace Helvard::Device {
namespace {

const DeviceParams Viewer{.screenToLensDistance = 0.04F,
                          .interLensDistance = 0.06F,
                          .leftEyeFieldOfViewAngles = {60, 60, 60, 60},
                          .trayToLensDistance = 0.035F,
                          .distortionCoefficients = {0.4F, 0.2F}};
constexpr QSizeF Screen(0.14, 0.06);

TEST(EyeOptics, DrawsWhereTheLensWillMagnifyItInto)
{
    // 20 mm from the lens's axis is a tangent of 0.5, which is seen at 0.5 (1 + 0.4 * 0.25 + 0.2 * 0.0625).
    const QVector2D point = EyeOptics(Viewer, Screen, Eye::Right).ScreenPointOf({0.55625F, 0});
    // Half the 0.14 m width turns x into metres from the middle. The right lens stands at 0.06 / 2
    // = 0.03, and a tangent of 0.5 at 0.04 m adds 0.02.
    EXPECT_NEAR(point.x() * 0.07, 0.03 + 0.02, 1e-5);
    EXPECT_NEAR(point.y() * 0.03, 0.002, 1e-5) << "32 mm above the lowest pixels";
}

TEST(EyeOptics, EachEyeKeepsToItsHalfOfTheScreen)
{
    for (const auto& [eye, side] : {std::pair(Eye::Left, -1.0F), std::pair(Eye::Right, 1.0F)}) {
        const Graphics::Bounds covered = EyeOptics(Viewer, Screen, eye).DistortionMesh()->LocalBounds();
        EXPECT_NEAR(covered.Center().x(), side / 2, 0.01);
        EXPECT_NEAR(covered.Size().x(), 1, 0.01);
        EXPECT_NEAR(covered.Size().y(), 2, 0.01);
    }
}

TEST(HeadOrientation, FollowsTheGyroscopeAndRecentresOnlyTheHeading)
{
    HeadOrientation head;
    for (int reading = 0; reading < 100; ++reading)
        head.Turn({0, 90, 0}, 0.01F);
    // The hundred readings above add up to 90 degrees. This turn is about the head's own axis;
    // about the world's it would not give 30, 90, 0.
    head.Turn({30, 0, 0}, 1);
    EXPECT_LT((head.Rotation().toEulerAngles() - QVector3D(30, 90, 0)).length(), 0.1F);
    head.Recenter();
    EXPECT_LT((head.Rotation().toEulerAngles() - QVector3D(30, 0, 0)).length(), 0.1F);
}

TEST(HeadOrientation, GravityGivesTheFirstTiltAndUndoesDrift)
{
    const QVector3D lookingDown = QQuaternion::fromEulerAngles(20, 0, 0).conjugated() * QVector3D(0, 9.8F, 0);
    HeadOrientation head;
    head.Level(lookingDown, 0.01F);
    EXPECT_NEAR(head.Rotation().toEulerAngles().x(), 20, 0.1);

    // A drift of half a degree a second, for a minute.
    for (int reading = 0; reading < 6000; ++reading) {
        // Unchecked, this would add 0.5 * 60 = 30 degrees to the tilt, so Level has to pull it
        // back faster than it grows.
        head.Turn({0.5F, 0, 0}, 0.01F);
        head.Level(lookingDown, 0.01F);
    }
    EXPECT_NEAR(head.Rotation().toEulerAngles().x(), 20, 1.5);
}

} // namespace
} // namespace Helvard::Device
