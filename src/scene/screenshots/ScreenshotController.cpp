/*
 * Renders the car from a set of fixed directions and adds a specification card made from the front
 * picture. For each picture, a camera is turned, moved back until the car fits, and used to decide
 * which meshes to hide before rendering. The renders are then made opaque wherever something was
 * drawn. Designs without pictures get the placeholder drawing, or a card around it.
 */
#include "scene/screenshots/ScreenshotController.h"

#include "platform/core/Log.h"
#include "platform/graphics/Stage.h"
#include "scene/SceneManager.h"
#include "scene/materials/ReflectionController.h"
#include "scene/screenshots/PlaceholderPicture.h"
#include "scene/screenshots/ShareImageGenerator.h"

#include <QtMath>

#include <array>
#include <cmath>

namespace Helvard::Controllers {

using Data::ScreenshotType;

namespace {

// Must keep a Front entry, since the card is made from that picture.
constexpr std::array ScreenshotCameras{
    ScreenshotCameraSettings{ScreenshotType::Front, 0, 0, {1280, 1280}},
    ScreenshotCameraSettings{ScreenshotType::Diagonal, 34, 3, {1280, 1280}},
    ScreenshotCameraSettings{ScreenshotType::Back, 196, 3, {1280, 1280}},
    ScreenshotCameraSettings{ScreenshotType::Preview, 0, 0, {512, 512}},
};

constexpr float FieldOfView = 38;
/// Metres added to the car's size before it is framed.
constexpr QVector3D BoundsMargins{0.15F, 0.15F, 0.2F};

/// Glass and the car's rim would otherwise let the page behind the picture shine through.
void MakeCoveredPixelsOpaque(QImage& rgba)
{
    uchar* bytes = rgba.bits();
    // Alpha is the last of four bytes. Rows of four-byte pixels have no padding, so one pass over
    // the whole buffer stays in step.
    for (qsizetype alpha = 3; alpha < rgba.sizeInBytes(); alpha += 4) {
        // Values 0 and 1 are left alone, so the empty ground stays transparent.
        if (bytes[alpha] >= 2)
            bytes[alpha] = 255;
    }
}

} // namespace

std::map<ScreenshotType, QImage> ScreenshotController::TakeScreenshots()
{
    return TakeScreenshotsWith(ScreenshotCameras);
}

std::map<ScreenshotType, QImage>
ScreenshotController::TakeScreenshotsWith(std::span<const ScreenshotCameraSettings> cameras)
{
    std::map<ScreenshotType, QImage> shots;
    for (const ScreenshotCameraSettings& settings : cameras) {
        if (settings.type == ScreenshotType::Specification)
            Log::Warning(u"Don't take separate shots for specifications, ignoring"_s);
        else
            shots[settings.type] = TakeScreenshot(settings);
    }
    // Runs after the loop because at() throws when no front picture was taken.
    shots[ScreenshotType::Specification] =
        ShareImageGenerator::GenerateSpecificationImage(shots.at(ScreenshotType::Front));
    return shots;
}

QImage ScreenshotController::TakeScreenshot(const ScreenshotCameraSettings& settings)
{
    Graphics::Camera camera;
    camera.fieldOfView = FieldOfView;
    camera.node->SetLocalRotation(QQuaternion::fromEulerAngles(settings.pitch, settings.yaw, 0));
    // Needs the rotation from the line above, since the camera is moved along its direction of
    // view; the hiding below then sees the final pose.
    FitToFrustum(camera);
    SceneManager::Instance().HidePerpendicularMeshes(camera);

    auto& stage = Graphics::Stage::Instance();
    QImage shot = stage.SceneRenderer().RenderToImage(stage.World(), camera, settings.resolution, 4);
    MakeCoveredPixelsOpaque(shot);
    Log::Info(u"Took screenshot for "_s + ToString(settings.type));
    return shot;
}

void ScreenshotController::FitToFrustum(const Graphics::Camera& camera)
{
    // Frames the sphere around the enlarged box, so the distance is the same from every direction.
    // A padded size of 2 by 3 by 6 has a diagonal of 7 and a radius of 3.5; with half the field of
    // view at 19 degrees, the distance is 3.5 / 0.3256, about 10.75.
    const Graphics::Bounds& car = ReflectionController::Instance().ReflectionBox();
    const float radius = (car.Size() + BoundsMargins).length() / 2;
    const float distance = radius / std::sin(qDegreesToRadians(camera.fieldOfView / 2));
    camera.node->SetWorldPosition(car.Center() - camera.node->Forward() * distance);
}

QImage ScreenshotController::GetDefaultScreenshot(ScreenshotType type)
{
    if (type == ScreenshotType::Specification)
        return ShareImageGenerator::GenerateSpecificationImage(PlaceholderPicture());
    // An unknown type is logged but still gets the plain placeholder.
    if (type == ScreenshotType::Unknown)
        Log::Error(u"No default sprite set for %1 using first"_s.arg(ToString(type)));
    return PlaceholderPicture();
}

} // namespace Helvard::Controllers
