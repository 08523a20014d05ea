/*
 * Turns each camera frame into an upright picture, the camera's pose relative to the marker and an
 * estimate of the room's light. The size of the upright picture gives the focal length, the
 * detected corners are steadied against the previous ones, and the solver makes a pose of them.
 * Corners, marker pose and light carry over to the next frame; losing the marker clears the first
 * two, while the light goes on adapting.
 */
#include "platform/device/ar/MarkerTracker.h"

#include "platform/device/ar/PoseSolver.h"

#include <QLineF>
#include <QTransform>

namespace Helvard::Device {
namespace {

QImage Upright(const CameraFrame& frame)
{
    constexpr int LongestSide = 1280;
    QImage picture = frame.image;
    // Shrinking comes before turning, so fewer pixels are turned: 1920 x 1080 becomes 1280 x 720,
    // and at 90 degrees 720 x 1280. Smaller pictures are not enlarged.
    if (std::max(picture.width(), picture.height()) > LongestSide)
        picture = picture.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return frame.rotation == 0 ? picture : picture.transformed(QTransform().rotate(frame.rotation));
}

/// Averages away the sensor's noise while the marker rests in the picture, and follows without delay once it moves.
/// Steadying the pose instead would let the car slide behind the picture.
MarkerCorners Steadied(const MarkerCorners& before, MarkerCorners now)
{
    constexpr double RealMotionPixels = 1.5;
    constexpr double LeastShare = 0.1;

    double motion = 0;
    for (std::size_t index = 0; index < now.size(); ++index)
        motion = std::max(motion, QLineF(before[index], now[index]).length());
    // The corner that moved furthest sets one share for all four: 0.3 pixels give 0.3 / 1.5 = 0.2
    // of the way, 0.15 or less give 0.1, and from 1.5 on the new corners are taken as they are.
    const double share = std::clamp(motion / RealMotionPixels, LeastShare, 1.0);
    for (std::size_t index = 0; index < now.size(); ++index)
        now[index] = before[index] + (now[index] - before[index]) * share;
    return now;
}

QVector3D MeanColor(const QImage& picture)
{
    constexpr int Samples = 24;
    QVector3D sum;
    for (int row = 0; row < Samples; ++row) {
        for (int column = 0; column < Samples; ++column) {
            // Samples the middle of each field of a 24 x 24 grid: 1280 pixels across give columns
            // from 1280 * 1 / 48 = 26 to 1280 * 47 / 48 = 1253.
            const QColor color = picture.pixelColor(picture.width() * (2 * column + 1) / (2 * Samples),
                                                    picture.height() * (2 * row + 1) / (2 * Samples));
            sum += QVector3D(color.redF(), color.greenF(), color.blueF());
        }
    }
    return sum / (Samples * Samples);
}

/// A room is taken to be grey on average. That is only roughly so, and the car's finishes must stay recognisable, so
/// both the tint and the darkening are held back.
QVector3D EstimateLight(const QImage& picture)
{
    constexpr float WellLitLevel = 0.5F;
    constexpr float Darkest = 0.6F;
    constexpr float TintShare = 0.15F;

    const QVector3D mean = MeanColor(picture);
    // The floor of 0.01 keeps a black picture from dividing by zero. A mean of (0.4, 0.3, 0.2) has
    // level 0.4 and tint (1, 0.9625, 0.925); the brightness is 0.6 + 0.4 * 0.8 = 0.92.
    const float level = std::max({mean.x(), mean.y(), mean.z(), 0.01F});
    const QVector3D tint = QVector3D(1, 1, 1) * (1 - TintShare) + mean / level * TintShare;
    return tint * std::lerp(Darkest, 1.0F, std::min(level / WellLitLevel, 1.0F));
}

} // namespace

ArFrame MarkerTracker::Track(const CameraFrame& frame)
{
    constexpr float LightAdaptation = 0.1F;

    ArFrame tracked{.picture = Upright(frame), .number = frame.number};
    tracked.focalLength = m_settings.FocalLength(tracked.picture.size());
    // FindMarker still reads the previous m_markerPose as a hint for the solver before this
    // assignment replaces it.
    m_markerPose = FindMarker(tracked.picture, tracked.focalLength);
    if (m_markerPose)
        tracked.cameraPose = m_markerPose->Inverted();

    const QVector3D estimate = EstimateLight(tracked.picture);
    // The first estimate is taken whole; later ones move the light by a tenth of the difference,
    // so 0.9 goes to 0.87 when 0.6 is measured.
    const QVector3D light = m_light ? *m_light + (estimate - *m_light) * LightAdaptation : estimate;
    m_light = light;
    tracked.light = QColor::fromRgbF(std::min(light.x(), 1.0F), std::min(light.y(), 1.0F), std::min(light.z(), 1.0F));
    return tracked;
}

std::optional<Pose> MarkerTracker::FindMarker(const QImage& picture, float focalLength)
{
    const std::optional<MarkerCorners> found = m_detector.Find(picture);
    // Steadying needs corners from the frame before, so a marker that comes back into sight starts
    // from its raw corners.
    m_corners = found && m_corners ? Steadied(*m_corners, *found) : found;
    if (!m_corners)
        return std::nullopt;

    // QRect::center() would round down to whole pixels, (639, 359) instead of (640, 360) for 1280
    // x 720.
    const QPointF centre = QRectF(picture.rect()).center();
    MarkerCorners directions = *m_corners;
    // Pixels count downwards and directions upwards, so y is flipped: with that centre and a focal
    // length of 1000, the corner (840, 260) becomes (0.2, 0.1).
    for (QPointF& corner : directions)
        corner = QPointF(corner.x() - centre.x(), centre.y() - corner.y()) / focalLength;
    return SolveMarkerPose(directions, m_settings.markerSize, m_markerPose);
}

} // namespace Helvard::Device
