#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <QPointer>

#include <array>

class QQuickItem;

namespace Helvard::Controllers {

/// Switches the overlays that cover every screen.
class OverlayController final : public ControllerBehaviour<OverlayController> {
    Q_OBJECT

public:
    enum class OverlayType { DownloadTooltip = 0, DesignViewTransition = 1, GenericLoading = 2, GenericOK = 3 };

    /// Gives the type its item and hides it. A type without an item is still switched and reported.
    void SetOverlay(OverlayType type, QQuickItem* overlay);

    /// A value outside the enumeration is logged as an error.
    void ToggleOverlay(OverlayType type, bool show);
    bool IsShown(OverlayType type) const;

signals:
    /// Raised by every `ToggleOverlay`, also one that changes nothing.
    void OnOverlayToggled(Helvard::Controllers::OverlayController::OverlayType type, bool shown);

private:
    struct Overlay {
        QPointer<QQuickItem> item;
        bool shown = false;
    };

    std::array<Overlay, 4> m_overlays;
};

using OverlayType = OverlayController::OverlayType;

/// Shows the loading overlay for as long as it lives, also when the routine that holds it is stopped.
class LoadingOverlay {
public:
    LoadingOverlay() { OverlayController::Instance().ToggleOverlay(OverlayType::GenericLoading, true); }
    ~LoadingOverlay()
    {
        if (OverlayController* overlays = OverlayController::Find())
            overlays->ToggleOverlay(OverlayType::GenericLoading, false);
    }
    Q_DISABLE_COPY_MOVE(LoadingOverlay)
};

} // namespace Helvard::Controllers
