#pragma once

#include "app/services/ToastMessage.h"

class QQuickItem;

namespace Helvard::Controllers {

/// A toast card as the toast service sees it. The card reports back through `ToastController::OnToastHidden` and
/// `ToastController::OnToastLinkPressed`.
class IToast {
public:
    /// The item that the service places and measures; the card lives exactly as long.
    virtual QQuickItem& RectTransform() = 0;
    /// Called once, right after the card has been made.
    virtual void SetToastContents(MessageType type, MessageId id) = 0;
    /// Shows the card, sized for its text, and starts its time-out.
    virtual void ShowToast() = 0;

protected:
    ~IToast() = default;
};

} // namespace Helvard::Controllers
