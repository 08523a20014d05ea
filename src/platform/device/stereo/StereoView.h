#pragma once

#include "platform/device/stereo/EyeOptics.h"
#include "platform/graphics/StageCamera.h"

#include <array>

namespace Helvard::Device {

/// Draws the scene once for each eye, and puts both pictures on the screen, distorted for the viewer's lenses.
class StereoView final : public QObject {
public:
    /// The eyes hang on the head's node and share its clipping planes, layers and backdrop. It must outlive the view.
    explicit StereoView(const Graphics::Camera& head);
    ~StereoView() override;

    const DeviceParams& Profile() const { return m_profile; }
    /// Takes effect with `RefreshParameters`.
    void SetProfile(DeviceParams profile) { m_profile = std::move(profile); }
    /// Computes the eyes' projections and distortion meshes. While the view is on it does so itself whenever the
    /// screen changes its size.
    void RefreshParameters();

    bool IsEnabled() const { return m_screenCamera.enabled; }
    /// Needs a profile to be switched on.
    void SetEnabled(bool enabled);

private:
    struct EyeParts {
        Graphics::StageCamera camera;
        Graphics::NodePtr picture = Graphics::Node::Create();
    };

    void SetUpEye(EyeParts& eye, const EyeOptics& optics) const;

    const Graphics::Camera& m_head;
    DeviceParams m_profile;
    std::array<EyeParts, 2> m_eyes;
    Graphics::StageCamera m_screenCamera;
    QSize m_refreshedFor;
};

} // namespace Helvard::Device
