#pragma once

#include "platform/device/stereo/HeadTracker.h"
#include "platform/device/stereo/StereoView.h"

namespace Helvard::VR {

/// The user in the stereo mode: a tracked head at standing height, on a ground, which walks while a finger rests on
/// the screen.
class StereoRig {
public:
    static constexpr float EyeHeight = 1.6F;

    StereoRig();
    ~StereoRig();
    Q_DISABLE_COPY_MOVE(StereoRig)

    const Graphics::Camera& Head() const { return m_head; }
    Device::StereoView& View() { return m_view; }

    /// Shows the ground and puts the head in the middle of the car's width, a step inside its door, looking at the
    /// back wall across the car.
    void Enter(const Graphics::Bounds& carBounds);
    /// From now until `Leave`.
    void TrackHead(Device::HeadTracker::Source source) { m_tracker.emplace(source); }
    void Leave();

    /// One frame of looking and walking.
    void Update();

private:
    void Walk();

    Graphics::Camera m_head;
    Device::StereoView m_view{m_head};
    std::optional<Device::HeadTracker> m_tracker;
    Graphics::NodePtr m_groundPlane;
    Graphics::Bounds m_carBounds;
};

} // namespace Helvard::VR
