/*
 * Draws the dots once into a decal that lies in the session space, and from then on only switches
 * it on and off. `Refresh` decides this from the caller's wish and the session's state together,
 * and so runs whenever either changes.
 */
#include "platform/device/ar/ArPlaneVisualizer.h"

#include "platform/core/Guard.h"
#include "platform/device/ar/ArCamera.h"
#include "platform/graphics/Decal.h"

#include <QPainter>

namespace Helvard::Device {
namespace {

/// In metres.
constexpr float Diameter = 1;

void PaintDots(QPainter& painter)
{
    constexpr int DotsFromCentre = 10;
    constexpr qreal DotRadius = 0.011;
    for (int row = -DotsFromCentre; row <= DotsFromCentre; ++row) {
        for (int column = -DotsFromCentre; column <= DotsFromCentre; ++column) {
            // Brings the 21 by 21 grid into the range from -1 to 1.
            const QPointF centre = QPointF(column, row) / DotsFromCentre;
            // Fades with the square of the distance: 1 in the middle, 0.75 halfway out, 0 at the
            // rim. The corners would be negative and are held at 0.
            painter.setOpacity(std::max(0.0, 1 - QPointF::dotProduct(centre, centre)));
            painter.drawEllipse(centre, DotRadius, DotRadius);
        }
    }
}

} // namespace

ArPlaneVisualizer::ArPlaneVisualizer(const ArSession& session, const ArSessionOrigin& origin)
    : m_session(session), m_plane(Graphics::MakeDecal(Diameter, Qt::white, PaintDots))
{
    m_plane->SetParent(&origin.SessionSpace());
    m_plane->SetLayer(ArAidLayer);
    Connect(&session, &ArSession::StateChanged, this, &ArPlaneVisualizer::Refresh);
    // Hides the decal from the start, as `m_shown` is still false.
    Refresh();
}

void ArPlaneVisualizer::SetShown(bool shown)
{
    m_shown = shown;
    Refresh();
}

void ArPlaneVisualizer::Refresh()
{
    m_plane->SetActive(m_shown && m_session.State() == ArSessionState::SessionTracking);
}

} // namespace Helvard::Device
