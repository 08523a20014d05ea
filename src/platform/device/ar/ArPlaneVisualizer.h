#pragma once

#include "platform/device/ar/ArSession.h"
#include "platform/device/ar/ArSessionOrigin.h"

namespace Helvard::Device {

/// Shows the marker's plane as a field of dots, while the session is tracking.
class ArPlaneVisualizer final : public QObject {
public:
    /// Both must outlive it. It is hidden at first.
    ArPlaneVisualizer(const ArSession& session, const ArSessionOrigin& origin);

    void SetShown(bool shown);

private:
    void Refresh();

    const ArSession& m_session;
    Graphics::NodePtr m_plane;
    bool m_shown = false;
};

} // namespace Helvard::Device
