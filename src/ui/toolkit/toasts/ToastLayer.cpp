/*
 * Supplies the toast service with cards and wires their signals back to it. The service gets the
 * two layout points and a factory that builds one card per call; from then on it hears about each
 * card by its message id.
 */
#include "ui/toolkit/toasts/ToastLayer.h"

#include "app/services/ToastController.h"
#include "platform/ui/Items.h"
#include "ui/toolkit/toasts/GenericToast.h"

namespace Helvard::UI {

using Controllers::ToastController;

void ToastLayer::OnCreate()
{
    ToastController* service = &ToastController::Instance();
    service->MakeToasts({m_toastSpawnPoint, m_toastFirstPoint}, [&]() -> Controllers::IToast& {
        // Created inactive, so a card stays hidden until its ShowToast.
        auto* card = Instantiate<GenericToast>(m_toastPrefab, this, {{u"active"_s, false}});
        const auto hidden = [service](const GenericToast* toast) { service->OnToastHidden(toast->Id()); };
        // A confirmed card reports itself hidden twice, now and again when its fade ends, so
        // OnToastHidden has to cope with the repeat.
        Connect(card, &GenericToast::OnToastConfirmed, service, hidden);
        Connect(card, &GenericToast::OnToastExpire, service, hidden);
        Connect(card, &GenericToast::OnToastSizeChange, service,
                [service](const GenericToast* toast) { service->OnToastSizeChange(toast->Id()); });
        Connect(card, &GenericToast::OnToastLinkPressed, service,
                [service](const GenericToast*, const QString& linkId) { service->OnToastLinkPressed(linkId); });
        return *card;
    });
}

} // namespace Helvard::UI
