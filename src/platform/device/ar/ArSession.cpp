/*
 * Feeds camera frames to the marker tracker one at a time and tells listeners of the results.
 * `SetEnabled` starts `Run`, which owns the feed and the tracker, tracks each frame on a worker
 * and publishes it back in the routine. Every change of state goes through `SetState`, which
 * signals real changes only.
 */
#include "platform/device/ar/ArSession.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Settings.h"
#include "platform/core/WaitForThreadedTask.h"
#include "platform/device/camera/DeviceCamera.h"

namespace Helvard::Device {

ArSession::ArSession() : m_settings(Settings::Instance().Section<ArSettings>("ar")) {}

ArSession::~ArSession()
{
    m_run.Stop();
}

void ArSession::CheckAvailability()
{
    // A running session has a state of its own, which this must not overwrite.
    if (!m_run.IsRunning())
        SetState(DeviceCamera::Instance().IsAvailable() ? ArSessionState::Ready : ArSessionState::Unsupported);
}

void ArSession::SetEnabled(bool enabled)
{
    if (enabled == m_run.IsRunning())
        return;
    m_run.Stop();
    m_run = {};
    m_frame = {};
    if (!enabled)
        return SetState(ArSessionState::Ready);

    std::unique_ptr<CameraFeed> feed = DeviceCamera::Instance().Open();
    if (!feed)
        return SetState(ArSessionState::Unsupported);
    m_run = StartRoutine(this, Run(std::move(feed)));
    SetState(ArSessionState::SessionInitializing);
}

Routine ArSession::Run(std::unique_ptr<CameraFeed> feed)
{
    MarkerTracker tracker(m_settings);
    for (;;) {
        if (const std::optional<CameraFrame> frame = feed->TakeFrame()) {
            ArFrame tracked;
            // Declared after `frame` and `tracked`, which it uses by reference: if the routine is
            // stopped here, it is destroyed first and waits for the worker.
            WaitForThreadedTask tracking([&] { tracked = tracker.Track(*frame); }, BackgroundWork::Kind::Stream);
            co_await tracking;
            Publish(std::move(tracked));
        } else {
            co_await NextFrame{};
        }
        // Checked on turns without a frame too, so a silent camera also ends the tracking: a
        // marker last seen at 10.0 is given up after 10.5.
        if (m_state == ArSessionState::SessionTracking && FrameLoop::Instance().Time() - m_markerSeenAt > GraceSeconds)
            SetState(ArSessionState::SessionInitializing);
    }
}

void ArSession::Publish(ArFrame frame)
{
    m_frame = std::move(frame);
    // Without a pose the last one stays, as does the state until the grace has run out.
    if (m_frame.cameraPose) {
        m_cameraPose = *m_frame.cameraPose;
        m_markerSeenAt = FrameLoop::Instance().Time();
        SetState(ArSessionState::SessionTracking);
    }
    // Comes after the frame, pose and state are set, so that listeners find them in step.
    emit FrameReceived();
}

void ArSession::SetState(ArSessionState state)
{
    if (std::exchange(m_state, state) != state)
        emit StateChanged(state);
}

} // namespace Helvard::Device
