/*
 * Makes the scene's camera follow the device's. Each frame of the session brings the picture, the
 * lens, the pose and the light together in `ShowFrame`, so that the scene matches the picture
 * behind it. The node hangs below the session space, so its local pose is the pose relative to the
 * marker, which `RaycastPlane` relies on too.
 */
#include "platform/device/ar/ArCamera.h"

#include "platform/core/Guard.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"

namespace Helvard::Device {

using Graphics::Stage;

namespace {

// In metres of the room.
constexpr float NearPlane = 0.03F;
constexpr float FarPlane = 30;
constexpr float PlaneReach = 5;

void SetSceneLight(const QColor& light)
{
    Stage::Instance().World().Globals().SetColor(Graphics::Global::ColorCorrection, light);
}

/// The middle of the picture, as large as can be in the screen's shape. Its margins are equal to the pixel, so that
/// the optical axis stays in the centre.
QRect VisiblePart(QSize picture, QSizeF screen)
{
    // When the spare pixels are odd, the rounded margin is used on both sides and the part grows
    // by one: of 640 columns with 271 wanted, the margin is 184 and 272 are shown.
    const QSize shown = screen.scaled(picture, Qt::KeepAspectRatio).toSize().expandedTo({2, 2}).boundedTo(picture);
    const QPoint margin((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2);
    return {margin, picture - QSize(margin.x(), margin.y()) * 2};
}

} // namespace

ArCamera::ArCamera(const ArSession& session, const ArSessionOrigin& origin) : m_session(session), m_origin(origin)
{
    node->SetParent(&origin.SessionSpace());
    layers |= Graphics::LayerBit(ArAidLayer);
    clearColor = Qt::black;
    Connect(&session, &ArSession::FrameReceived, this, &ArCamera::ShowFrame);
    // The origin's scale may change while the app runs, so the planes, given in metres of the
    // room, are converted anew each time.
    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, [this] {
        nearPlane = NearPlane * m_origin.Scale();
        farPlane = FarPlane * m_origin.Scale();
    });
}

void ArCamera::SetEnabled(bool on)
{
    enabled = on;
    // Drops the old picture either way, so that switching on does not show a stale one before the
    // next frame.
    background = nullptr;
    if (!on)
        SetSceneLight(Qt::white);
}

std::optional<Pose> ArCamera::RaycastPlane(QPointF screenPoint) const
{
    if (m_session.State() != ArSessionState::SessionTracking)
        return std::nullopt;
    const QVector3D worldDirection = RayThrough(screenPoint, Stage::Instance().ScreenSize()).direction;
    // The position is in session space already; only the direction has to be turned back from
    // world space.
    const Graphics::Ray ray{node->LocalPosition(),
                            m_origin.SessionSpace().WorldRotation().conjugated() * worldDirection};
    // The marker's plane is y = 0, which a level or rising ray never meets from above.
    if (ray.direction.y() >= 0)
        return std::nullopt;
    // From a height of 1.5 with a direction whose y is -0.5, the point lies 3 along the ray.
    const QVector3D point = ray.PointAt(-ray.origin.y() / ray.direction.y());
    // Measured from the marker, which is the origin, and not from the camera.
    if (point.length() > PlaneReach)
        return std::nullopt;

    // Unlike the ray, the camera's right axis has a heading even when it looks straight down.
    const QVector3D right = node->LocalRotation() * QVector3D(1, 0, 0);
    // A right axis of (1, 0, 0) gives a heading of 0 degrees, and (0, 0, -1) gives 90.
    return Pose{point, QQuaternion::fromEulerAngles(0, qRadiansToDegrees(std::atan2(-right.z(), right.x())), 0)};
}

void ArCamera::ShowFrame()
{
    if (!enabled)
        return;
    const ArFrame& frame = m_session.Frame();
    const QRect visible = VisiblePart(frame.picture.size(), Stage::Instance().ScreenSize());
    background = Graphics::Texture::FromImage(frame.picture.copy(visible), Graphics::Texture::Mipmaps::Off);
    // Taken from the cropped height, since the full picture's angle would be too wide: 480 visible
    // rows at a focal length of 240 give 90 degrees.
    fieldOfView = 2 * qRadiansToDegrees(std::atan(static_cast<float>(visible.height()) / 2 / frame.focalLength));
    node->SetLocalPosition(m_session.CameraPose().position);
    node->SetLocalRotation(m_session.CameraPose().rotation);
    SetSceneLight(frame.light);
}

} // namespace Helvard::Device
