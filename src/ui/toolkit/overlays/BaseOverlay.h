#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Something that covers every screen while the `OverlayController` has it switched on.
class BaseOverlay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    using Widget::Widget;

    virtual void OverlayOpened() { emit OnOverlayOpened(this); }
    virtual void OverlayDismissed() { emit OnOverlayDismissed(this); }

signals:
    void OnOverlayOpened(Helvard::UI::BaseOverlay* overlay);
    void OnOverlayDismissed(Helvard::UI::BaseOverlay* overlay);
};

} // namespace Helvard::UI
