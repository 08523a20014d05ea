#pragma once

#include "platform/device/stereo/DeviceParams.h"
#include "platform/graphics/Mesh.h"

#include <QMatrix4x4>
#include <QSizeF>
#include <QVector2D>

namespace Helvard::Device {

enum class Eye { Left, Right };

/// What one eye sees of the screen through its lens. Directions are tangents (x / z, y / z), with y up.
class EyeOptics {
public:
    /// `screen` is in metres, lying on its long side.
    EyeOptics(const DeviceParams& viewer, QSizeF screen, Eye eye);

    /// Along the head's right axis, in metres.
    float EyeOffset() const { return m_lensOnScreen.x(); }
    /// For the viewer's field of view, less what would lie beyond this eye's half of the screen.
    QMatrix4x4 Projection(float nearPlane, float farPlane) const;
    /// The size, in fractions of the screen, at which the eye's picture is as sharp as the screen in its middle.
    QSizeF ShareOfScreen() const;

    /// Where to draw what should be seen in a direction; the screen runs from -1 to 1 both ways.
    QVector2D ScreenPointOf(QVector2D direction) const;
    /// Spreads the eye's picture over the screen so that the lens straightens it again.
    Graphics::MeshPtr DistortionMesh() const;

private:
    float Distort(float tangent) const;
    float Undistort(float tangent) const;

    std::vector<float> m_coefficients;
    float m_screenToLens;
    QVector2D m_halfScreen;
    /// Metres from the centre of the screen.
    QVector2D m_lensOnScreen;
    QVector2D m_lowerLeft;
    QVector2D m_upperRight;
};

} // namespace Helvard::Device
