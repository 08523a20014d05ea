/*
 * Renders the room along a camera path and writes the pictures as one MJPEG file, which is JPEG
 * pictures in a row with nothing between them. Only the way there is rendered; `Write` takes the
 * same views in reverse for the way back. `CameraPose` places the camera for the shooting and also
 * tells callers the true pose in a frame of the finished film.
 */
#include "film/Film.h"

#include "film/Room.h"
#include "platform/core/Failure.h"
#include "platform/device/ar/ArSettings.h"
#include "platform/graphics/Renderer.h"
#include "platform/io/Files.h"

#include <QBuffer>
#include <QDir>

#include <numbers>
#include <random>
#include <span>

namespace Helvard::Film {
namespace {

constexpr QSize PictureSize(720, 1280);
constexpr int TurningFrame = FrameCount / 2;
constexpr int JpegQuality = 80;

/// The frame on the way there that shows the same view.
int ViewOf(int frame)
{
    // With 180 frames the turn is at 90: frame 91 shows view 89 and frame 179 shows view 1, after
    // which the film starts again at view 0.
    return std::min(frame, FrameCount - frame);
}

/// No real camera delivers a clean picture, and the tracker should not be measured on one.
void AddSensorNoise(QImage& picture, std::minstd_rand& random)
{
    constexpr int Amplitude = 3;
    for (int row = 0; row < picture.height(); ++row) {
        // Each byte is a colour channel because the caller converts to RGB888; a format with alpha
        // would get noise there too.
        for (uchar& channel : std::span(picture.scanLine(row), picture.bytesPerLine())) {
            const int noise = static_cast<int>(random() % (2 * Amplitude + 1)) - Amplitude;
            // Clamped while still an int: 254 + 3 would otherwise wrap round to 1 in a `uchar`.
            channel = static_cast<uchar>(std::clamp(channel + noise, 0, 255));
        }
    }
}

QByteArrayList ShootViews()
{
    const Device::ArSettings settings;
    Graphics::Scene scene;
    BuildRoom(scene.Root(), settings.markerSize);
    Graphics::Renderer renderer;
    const Graphics::TexturePtr target = Graphics::Texture::RenderTarget(PictureSize, 4);
    Graphics::Camera camera;
    camera.fieldOfView = settings.fieldOfView;
    camera.clearColor = Qt::white;

    std::minstd_rand random; // Unseeded: every build makes the same film.
    QByteArrayList views;
    for (int view = 0; view <= TurningFrame; ++view) {
        const Device::Pose pose = CameraPose(view);
        camera.node->SetLocalPosition(pose.position);
        camera.node->SetLocalRotation(pose.rotation);
        renderer.Render(scene, camera, target);
        QImage picture = renderer.ReadBack(target).convertToFormat(QImage::Format_RGB888);
        AddSensorNoise(picture, random);
        QBuffer jpeg;
        picture.save(&jpeg, "JPEG", JpegQuality);
        views.append(jpeg.data());
    }
    return views;
}

} // namespace

Device::Pose CameraPose(int frame)
{
    const float phase = static_cast<float>(ViewOf(frame)) / TurningFrame;
    // The cosine eases the movement to a stop at both ends, so the turn has no jolt. At frame 45
    // `phase` and `along` are both 0.5, which gives yaw 5, pitch 28 and distance 1.3.
    const float along = (1 - std::cos(phase * std::numbers::pi_v<float>)) / 2;
    const float yaw = std::lerp(-14.0F, 24.0F, along);
    const float pitch = std::lerp(31.0F, 25.0F, along);
    const float roll = 1.5F * std::sin(along * 2 * std::numbers::pi_v<float>);
    const float distance = std::lerp(0.95F, 1.65F, along);

    const QVector3D aim(std::lerp(0.02F, 0.08F, along), 0, 0.1F);
    const QQuaternion rotation = QQuaternion::fromEulerAngles(pitch, yaw, roll);
    // The camera looks along its own +Z, so stepping back from the aim by `distance` keeps the aim
    // in the centre of the view.
    return {aim - rotation * QVector3D(0, 0, distance), rotation};
}

void Write(const QString& folder)
{
    const QByteArrayList views = ShootViews();
    QByteArray film;
    for (int frame = 0; frame < FrameCount; ++frame)
        film += views.at(ViewOf(frame));
    if (!Files::Write(QDir(folder).filePath(FileName), film))
        throw Failure(u"Could not write the film to "_s + folder);
}

} // namespace Helvard::Film
