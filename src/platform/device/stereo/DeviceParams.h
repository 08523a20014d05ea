#pragma once

#include <QString>

#include <array>
#include <vector>

namespace Helvard::Device {

/// The profile of a stereo viewer. Lengths are metres.
struct DeviceParams {
    /// The edge of the screen that `trayToLensDistance` is measured from; with `Center` it is not used.
    enum class VerticalAlignment { Bottom = 0, Center = 1, Top = 2 };
    enum class Button { None = 0, Magnet = 1, Touch = 2, IndirectTouch = 3 };

    QString vendor;
    QString model;
    float screenToLensDistance = 0;
    float interLensDistance = 0;
    /// Degrees from the lens's axis: outer, inner, top, bottom. The right eye is the mirror image.
    std::array<float, 4> leftEyeFieldOfViewAngles{};
    float trayToLensDistance = 0;
    /// k1, k2, ...: what lies at tangent r from the lens's axis is seen at r (1 + k1 r^2 + k2 r^4 + ...).
    std::vector<float> distortionCoefficients;
    VerticalAlignment verticalAlignment = VerticalAlignment::Bottom;
    Button primaryButton = Button::None;
};

} // namespace Helvard::Device
