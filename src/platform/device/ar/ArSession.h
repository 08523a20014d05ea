#pragma once

#include "platform/core/Routine.h"
#include "platform/device/ar/ArSessionState.h"
#include "platform/device/ar/MarkerTracker.h"

#include <QObject>

namespace Helvard::Device {

/// Runs the `DeviceCamera` and tracks it against the printed marker, whose space is the *session space*.
/// Frames are tracked on a worker thread, and each is published together with its own pose. The tracking is a
/// stream of `BackgroundWork`, which leaves the app settled.
class ArSession final : public QObject {
    Q_OBJECT

public:
    /// Tracking outlasts a marker that is out of sight, or a silent camera, by this many seconds.
    static constexpr double GraceSeconds = 0.5;

    /// Reads the section "ar" of the settings.
    ArSession();
    ~ArSession() override;

    ArSessionState State() const { return m_state; }
    /// Leads to `Ready` or `Unsupported`. The tracker is part of the app, so there is never anything to install.
    void CheckAvailability();

    /// Starts or stops the camera. Without one the state is `Unsupported`.
    void SetEnabled(bool enabled);

    /// The newest; without a picture until the first has come.
    const ArFrame& Frame() const { return m_frame; }
    /// Where the camera was when it last saw the marker.
    const Pose& CameraPose() const { return m_cameraPose; }
    /// The edge of the printed marker's black square, in metres.
    float MarkerSize() const { return m_settings.markerSize; }

signals:
    void StateChanged(Helvard::Device::ArSessionState state);
    /// Between the frame loop's `Update` and `LateUpdate`.
    void FrameReceived();

private:
    Routine Run(std::unique_ptr<CameraFeed> feed);
    void Publish(ArFrame frame);
    void SetState(ArSessionState state);

    ArSettings m_settings;
    ArSessionState m_state = ArSessionState::None;
    ArFrame m_frame;
    Pose m_cameraPose;
    double m_markerSeenAt = 0;
    RoutineHandle m_run;
};

} // namespace Helvard::Device
