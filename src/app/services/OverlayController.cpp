/*
 * Keeps an item and a shown flag for each overlay type, indexed by the enumerator's number.
 */
#include "app/services/OverlayController.h"

#include <QQuickItem>

namespace Helvard::Controllers {

void OverlayController::SetOverlay(OverlayType type, QQuickItem* overlay)
{
    // Replacing the whole entry also resets `shown`, in step with the hidden item. `at` throws for
    // a type outside the array.
    m_overlays.at(static_cast<std::size_t>(type)) = {overlay};
    if (overlay)
        overlay->setVisible(false);
}

void OverlayController::ToggleOverlay(OverlayType type, bool show)
{
    const auto index = static_cast<std::size_t>(type);
    if (index >= m_overlays.size()) {
        Log::Error(u"Unknown overlay call:%1"_s.arg(static_cast<int>(type)));
        return;
    }

    Overlay& overlay = m_overlays[index];
    // Kept apart from the item, so `IsShown` still answers when no item is set or it has been
    // destroyed.
    overlay.shown = show;
    if (overlay.item)
        overlay.item->setVisible(show);
    emit OnOverlayToggled(type, show);
}

bool OverlayController::IsShown(OverlayType type) const
{
    return m_overlays.at(static_cast<std::size_t>(type)).shown;
}

} // namespace Helvard::Controllers
