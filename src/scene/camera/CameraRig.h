#pragma once

#include "platform/core/Curve.h"
#include "platform/graphics/Node.h"

#include <QVector2D>
#include <QVector3D>

#include <optional>

namespace Helvard::Controllers {

/// The pivot that carries the orbit camera, and its smoothed motion towards the targets.
/// Angles are (yaw, pitch) in degrees; the zoom is the rig's scale, and so sets the camera's distance.
class CameraRig {
public:
    static constexpr QVector2D DefaultAngles{0, 0};
    static constexpr float DefaultZoom = 5;
    /// The zoom stays within these. Nearest stands inside the car; farthest, it is half as large as at first.
    static constexpr float NearestZoom = 0.5F;
    static constexpr float FarthestZoom = 10;
    /// The curves of the largest pitch run over the zoom divided by this.
    static constexpr float PitchCurveZoom = 20;
    /// Metres from the pivot to the camera for each unit of zoom: near enough to see both side walls well.
    static constexpr float CameraOffset = 0.84F;

    /// Mounts `camera` on the rig.
    explicit CameraRig(Graphics::Node& camera);

    /// The yaw does not wrap round.
    QVector2D targetAngles = DefaultAngles;
    float targetZoom = 1;
    /// Replaces the rig's own curve of the largest pitch by relative zoom.
    std::optional<Curve> pitchOverride;

    /// The largest pitch, up or down, at the target zoom.
    float PitchLimit() const;
    /// Turns by a finger's movement in pixels, y down.
    void Drag(QPointF movement);
    /// Zooms by how many pixels two fingers have come closer: by the same factor for the same pixels, at any zoom.
    void Pinch(float approach);
    /// Takes the shorter way round to a yaw.
    void TurnTowards(float yaw);

    void SnapAngles();
    void SnapZoom(float zoom) { m_zoom = zoom; }
    void KeepTargetsWithinLimits();
    /// Keeps the targets within their limits, and moves on towards them and towards `pivot`.
    void Advance(QVector3D pivot, float deltaTime);

private:
    Graphics::NodePtr m_node = Graphics::Node::Create();
    QVector2D m_angles = DefaultAngles;
    QVector2D m_angleVelocities;
    float m_zoom = 1;
    float m_zoomVelocity = 0;
    QVector3D m_positionVelocity;
};

} // namespace Helvard::Controllers
