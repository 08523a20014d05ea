/*
 * Checks marker tracking against pictures whose camera pose is known. LookingAtMarker makes a
 * pose, Photograph draws the documentation's marker sheet as seen from it, and the tracker has to
 * recover that pose from the pixels. Both sides take the field of view from the default
 * ArSettings; if they differed, the distances would not match.
 */
#include "platform/device/ar/MarkerTracker.h"

#include "platform/core/Text.h"
#include "platform/graphics/Camera.h"
#include "support/TestPaths.h"

#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <span>

namespace Helvard::Device {
namespace {

constexpr QSize PictureSize(720, 1280);

/// The sheet of the documentation, as a camera with the default settings sees it on a table.
QImage Photograph(const Pose& pose, const QColor& table = Qt::gray)
{
    QImageReader reader(Testing::TestFile(u"../docs/ar-marker.svg"_s));
    // Two pixels per millimetre of an A4 sheet, 210 by 297. The corners below are the same sheet
    // in metres, with the origin 13 cm below its top edge.
    reader.setScaledSize({420, 594});
    const QImage sheet = reader.read();

    Graphics::Camera camera;
    camera.fieldOfView = ArSettings().fieldOfView;
    camera.node->SetLocalPosition(pose.position);
    camera.node->SetLocalRotation(pose.rotation);
    const auto seen = [&](float x, float z) { return camera.Project({x, 0, z}, PictureSize); };
    QTransform perspective;
    // Both lists name the corners in the same order, from the top left clockwise; another order
    // would turn or mirror the sheet.
    QTransform::quadToQuad(
        QPolygonF({{0, 0}, {420, 0}, {420, 594}, {0, 594}}),
        QPolygonF({seen(-0.105F, 0.13F), seen(0.105F, 0.13F), seen(0.105F, -0.167F), seen(-0.105F, -0.167F)}),
        perspective);

    // Drawn at twice the size and scaled down at the end, which smooths the edges the tracker
    // relies on.
    QImage picture(PictureSize * 2, QImage::Format_RGB32);
    picture.fill(table);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(perspective * QTransform::fromScale(2, 2));
    painter.drawImage(0, 0, sheet);
    painter.end();
    return picture.scaled(PictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Pose LookingAtMarker(QVector3D pitchYawRoll, float distance)
{
    const QQuaternion rotation = QQuaternion::fromEulerAngles(pitchYawRoll);
    // The offset is turned along with the camera, so the marker stays in view at any angle, though
    // a little off the centre.
    return {rotation * QVector3D(0.05F, -0.1F, -distance), rotation};
}

TEST(MarkerTracker, FindsTheCameraFromThePrintedMarkerOnEverySide)
{
    MarkerTracker tracker(ArSettings{});
    for (const QVector3D angles : {QVector3D(35, 0, 0), {50, 100, 10}, {25, -160, 0}, {70, -60, -40}}) {
        const Pose truth = LookingAtMarker(angles, 0.7F);
        const std::optional<Pose> found = tracker.Track({Photograph(truth)}).cameraPose;
        ASSERT_TRUE(found);
        EXPECT_LT(found->position.distanceToPoint(truth.position), 0.015F);
        // A quaternion and its negative are the same rotation, hence the absolute value. 0.9999
        // allows about 1.6 degrees.
        EXPECT_GT(std::abs(QQuaternion::dotProduct(found->rotation, truth.rotation)), 0.9999F);
    }
}

TEST(MarkerTracker, TurnsASensorsPictureUprightAndScalesWithTheMarkersSize)
{
    const Pose truth = LookingAtMarker({40, 20, 0}, 0.7F);
    const QImage sideways = Photograph(truth).transformed(QTransform().rotate(-90));
    // The picture is unchanged, so a marker said to be twice as large must be twice as far away;
    // the tolerance doubles too.
    const ArFrame frame = MarkerTracker({.markerSize = 0.32F}).Track({.image = sideways, .rotation = 90});
    EXPECT_EQ(frame.picture.size(), PictureSize);
    EXPECT_LT(frame.cameraPose.value().position.distanceToPoint(truth.position * 2), 0.03F);
}

TEST(MarkerTracker, SteadiesARestingCamerasNoise)
{
    const QImage clean = Photograph(LookingAtMarker({35, 10, 0}, 1.4F)).convertToFormat(QImage::Format_Grayscale8);
    // The default seed makes the noise the same in every run.
    std::minstd_rand random;
    MarkerTracker steadied(ArSettings{});
    std::vector<QVector3D> raw;
    std::vector<QVector3D> steady;
    for (int frame = 0; frame < 10; ++frame) {
        QImage noisy = clean.copy();
        // The result is at most 204 + 7 = 211, so no pixel overflows.
        for (uchar& pixel : std::span(noisy.bits(), noisy.sizeInBytes()))
            pixel = static_cast<uchar>(pixel * 0.8 + random() % 8);
        // A new tracker for each picture has no history to smooth with, which gives the raw
        // positions for comparison.
        raw.push_back(MarkerTracker(ArSettings{}).Track({noisy}).cameraPose.value().position);
        steady.push_back(steadied.Track({noisy}).cameraPose.value().position);
    }
    // The camera rests, so the whole length of the path is jitter.
    const auto travel = [](const std::vector<QVector3D>& path) {
        float length = 0;
        for (std::size_t index = 1; index < path.size(); ++index)
            length += path[index].distanceToPoint(path[index - 1]);
        return length;
    };
    EXPECT_LT(travel(steady), travel(raw) / 2);
}

TEST(MarkerTracker, APictureWithoutTheMarkerStillGivesTheRoomsLight)
{
    const auto track = [](QSize size, const QColor& color) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        const ArFrame frame = MarkerTracker(ArSettings{}).Track({picture});
        EXPECT_FALSE(frame.cameraPose);
        return frame.light;
    };
    // Light gray already counts as full light.
    EXPECT_EQ(track({640, 480}, Qt::lightGray).rgb(), QColor(Qt::white).rgb());
    // The odd sizes, a single pixel here and a narrow strip below, must still give a light.
    EXPECT_LT(track({1, 1}, QColor(30, 30, 30)).lightnessF(), 0.75F);
    const QColor warm = track({4000, 40}, QColor(220, 170, 110));
    EXPECT_GT(warm.red(), warm.blue());
}

} // namespace
} // namespace Helvard::Device
