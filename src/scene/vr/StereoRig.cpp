#include "scene/vr/StereoRig.h"

#include "platform/graphics/Decal.h"
#include "platform/graphics/Stage.h"
#include "platform/ui/Input.h"

#include <QPainter>
#include <QRadialGradient>

namespace Helvard::VR {
namespace {

constexpr QColor Backdrop(0xEC, 0xEA, 0xE6);
constexpr QColor GroundColor(0x9C, 0x99, 0x92);
constexpr float GroundSize = 16;

/// Where the head starts: as far behind the car's front as one stands after a step through its door, in metres.
constexpr float StepInside = 0.3F;
/// Metres a second.
constexpr float MovementVelocity = 1;
/// The walking limit, as a multiple of the larger of the car's half-width and half-height.
constexpr float MovementBoundaryFactor = 3;

/// Tiles of half a metre that fade into the distance: they tell the eyes how far away and how fast things are.
void PaintGround(QPainter& painter)
{
    constexpr int TilesFromCentre = 16;
    constexpr qreal Tile = 1.0 / TilesFromCentre;
    QRadialGradient fading({}, 1);
    fading.setStops({{0.3, Qt::white}, {1, Qt::transparent}});
    for (int row = -TilesFromCentre; row < TilesFromCentre; ++row) {
        for (int column = -TilesFromCentre; column < TilesFromCentre; ++column) {
            painter.setOpacity((row + column) % 2 == 0 ? 0.75 : 0.6);
            painter.fillRect(QRectF(column * Tile, row * Tile, Tile, Tile), fading);
        }
    }
}

bool FingerAsksToWalk()
{
    const std::vector<UI::Touch>& touches = UI::Input::Instance().Touches();
    return !touches.empty() && !touches[0].overUi && touches[0].phase != UI::TouchPhase::Ended &&
           touches[0].phase != UI::TouchPhase::Canceled;
}

} // namespace

StereoRig::StereoRig()
{
    m_head.clearColor = Backdrop;
}

StereoRig::~StereoRig()
{
    Leave();
}

void StereoRig::Enter(const Graphics::Bounds& carBounds)
{
    constexpr float BelowFloor = 0.01F;
    Leave();
    m_carBounds = carBounds;
    const QVector3D centre = carBounds.Center();
    // From the middle the back wall is too near to be seen as a wall of a room: it fills the lenses.
    const float fromFront = std::min(StepInside, carBounds.Extents().z());
    m_head.node->SetLocalPosition({centre.x(), EyeHeight, carBounds.min.z() + fromFront});
    m_head.node->SetLocalRotation({});

    m_groundPlane = Graphics::MakeDecal(GroundSize, GroundColor, PaintGround);
    m_groundPlane->SetParent(&Graphics::Stage::Instance().World().Root());
    m_groundPlane->SetLocalPosition({centre.x(), carBounds.min.y() - BelowFloor, centre.z()});
}

void StereoRig::Leave()
{
    m_tracker.reset();
    if (m_groundPlane)
        std::exchange(m_groundPlane, nullptr)->Detach();
}

void StereoRig::Update()
{
    if (m_tracker)
        m_head.node->SetLocalRotation(m_tracker->Rotation());
    if (FingerAsksToWalk())
        Walk();
}

void StereoRig::Walk()
{
    const QVector3D level = m_head.node->Forward() * QVector3D(1, 0, 1);
    const QVector3D direction = level.length() > 1e-5F ? level / level.length() : QVector3D();
    const QVector3D position =
        m_head.node->LocalPosition() + direction * FrameLoop::Instance().DeltaTime() * MovementVelocity;

    const float carLargestDimension = std::max(m_carBounds.Extents().x(), m_carBounds.Extents().y());
    if (position.distanceToPoint(m_carBounds.Center()) < MovementBoundaryFactor * carLargestDimension)
        m_head.node->SetLocalPosition(position);
    else
        Log::Info(u"Hit bounds"_s);
}

} // namespace Helvard::VR
