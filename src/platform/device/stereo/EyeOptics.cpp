/*
 * Turns a viewer profile and the screen's size into what one eye needs: a frustum, a picture size
 * and a mesh. The constructor works out the lens's place and the field's edges as tangents, and
 * the other methods read only these. `Distort` leads from the screen to what is seen and
 * `Undistort` leads back.
 */
#include "platform/device/stereo/EyeOptics.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Helvard::Device {
namespace {

/// Metres between a phone's edge, which rests on the tray, and its first row of pixels.
constexpr float Bezel = 0.003F;

float LensHeight(const DeviceParams& viewer, float halfScreenHeight)
{
    // A tray distance of 0.035 and a half height of 0.03 put the lens 0.002 above the centre, or
    // below it when measured from the top.
    const float fromBottom = viewer.trayToLensDistance - Bezel - halfScreenHeight;
    switch (viewer.verticalAlignment) {
    case DeviceParams::VerticalAlignment::Bottom: return fromBottom;
    case DeviceParams::VerticalAlignment::Top: return -fromBottom;
    case DeviceParams::VerticalAlignment::Center: break;
    }
    return 0;
}

} // namespace

EyeOptics::EyeOptics(const DeviceParams& viewer, QSizeF screen, Eye eye)
    : m_coefficients(viewer.distortionCoefficients), m_screenToLens(viewer.screenToLensDistance),
      m_halfScreen(QPointF(screen.width(), screen.height()) / 2)
{
    static constexpr float NarrowestField = 0.01F;
    const auto tangent = [this](float degrees, float metresToEdge) {
        const float toEdge = Distort(metresToEdge / m_screenToLens);
        // The screen's edge limits the field. The floor keeps the frustum from collapsing when an
        // angle is 0 or the lens lies beyond the edge.
        return std::max(std::min(std::tan(qDegreesToRadians(degrees)), toEdge), NarrowestField);
    };

    const float side = viewer.interLensDistance / 2;
    const float height = LensHeight(viewer, m_halfScreen.y());
    const auto& angles = viewer.leftEyeFieldOfViewAngles;
    const float outer = tangent(angles[0], m_halfScreen.x() - side);
    // The inner limit is the middle of the screen, half the lens distance away, so the two
    // pictures do not overlap there.
    const float inner = tangent(angles[1], side);

    const bool left = eye == Eye::Left;
    m_lensOnScreen = {left ? -side : side, height};
    // A lens above the centre is further from the lower edge and nearer to the upper one, hence
    // the opposite signs of `height`.
    m_lowerLeft = -QVector2D(left ? outer : inner, tangent(angles[3], m_halfScreen.y() + height));
    m_upperRight = QVector2D(left ? inner : outer, tangent(angles[2], m_halfScreen.y() - height));
}

QMatrix4x4 EyeOptics::Projection(float nearPlane, float farPlane) const
{
    const QVector2D low = m_lowerLeft * nearPlane;
    const QVector2D high = m_upperRight * nearPlane;
    QMatrix4x4 projection;
    projection.frustum(low.x(), high.x(), low.y(), high.y(), nearPlane, farPlane);
    return projection;
}

QSizeF EyeOptics::ShareOfScreen() const
{
    // Tangents from -0.8 to 0.8 at 0.04 m span 0.064 m, half of a screen 0.128 m wide. Distortion
    // is left out because it vanishes near the axis.
    const QVector2D share = (m_upperRight - m_lowerLeft) * m_screenToLens / (2 * m_halfScreen);
    return {share.x(), share.y()};
}

QVector2D EyeOptics::ScreenPointOf(QVector2D direction) const
{
    // Distortion is radial, so only the length changes. A zero direction stays zero and lands on
    // the lens's centre.
    const QVector2D fromLens = direction.normalized() * Undistort(direction.length()) * m_screenToLens;
    return (m_lensOnScreen + fromLens) / m_halfScreen;
}

Graphics::MeshPtr EyeOptics::DistortionMesh() const
{
    constexpr std::uint32_t Cells = 24;
    std::vector<Graphics::Vertex> vertices;
    Graphics::Triangles triangles;
    for (std::uint32_t row = 0; row <= Cells; ++row) {
        for (std::uint32_t column = 0; column <= Cells; ++column) {
            const QVector2D uv = QVector2D(static_cast<float>(column), static_cast<float>(row)) / Cells;
            // The eye's picture is linear in tangents, so even steps in `uv` are even steps
            // between the field's corners.
            const QVector2D point = ScreenPointOf(m_lowerLeft + (m_upperRight - m_lowerLeft) * uv);
            vertices.push_back({point.toVector3D(), {0, 0, -1}, uv, uv});

            // Rows hold 25 vertices: row 1, column 2 is vertex 27, and 52 lies above it.
            const std::uint32_t here = row * (Cells + 1) + column;
            const std::uint32_t above = here + Cells + 1;
            if (row < Cells && column < Cells)
                triangles.insert(triangles.end(), {here, here + 1, above + 1, here, above + 1, above});
        }
    }
    return std::make_shared<Graphics::Mesh>(std::move(vertices),
                                            std::vector<Graphics::Triangles>{std::move(triangles)});
}

float EyeOptics::Distort(float tangent) const
{
    float series = 0;
    // From the last coefficient inwards: k2 gains r^2 twice and k1 once. Without coefficients the
    // tangent is unchanged.
    for (auto coefficient = m_coefficients.rbegin(); coefficient != m_coefficients.rend(); ++coefficient)
        series = (series + *coefficient) * tangent * tangent;
    return tangent * (1 + series);
}

/// By bisection: a magnifying lens's distortion only grows.
float EyeOptics::Undistort(float tangent) const
{
    constexpr int Steps = 24;
    float low = 0;
    // The answer lies below this as long as `Distort` does not shrink tangents. 24 halvings narrow
    // the range to about a float's precision.
    float high = 2 * tangent;
    for (int step = 0; step < Steps; ++step) {
        const float middle = (low + high) / 2;
        (Distort(middle) < tangent ? low : high) = middle;
    }
    return low;
}

} // namespace Helvard::Device
