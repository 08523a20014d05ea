/*
 * Runs the switch and the option row that accessory panels share. ShowAccessory stores whether
 * there are options, and FollowSwitch uses that to decide whether a move of the switch reaches the
 * panel's OnSwitched.
 */
#include "ui/editing/common/AccessoryEditView.h"

#include "app/services/HapticsController.h"
#include "platform/core/Guard.h"
#include "platform/ui/Scrolling.h"

namespace Helvard::UI {

void AccessoryEditView::OnCreate()
{
    Connect(&Switch(), &GenericToggleButton::toggled, this, &AccessoryEditView::FollowSwitch);
}

GenericToggleButton& AccessoryEditView::Switch() const
{
    return Require(m_accessorySwitch, "switch");
}

void AccessoryEditView::ShowAccessory(bool isInDesign, bool hasOptions)
{
    m_hasOptions = hasOptions;
    emit hasOptionsChanged();
    Switch().ToggleInstantly(isInDesign);
    // Locked only when the accessory is neither in the design nor on offer.
    Switch().SetInteractable(isInDesign || hasOptions);
}

void AccessoryEditView::ClearOptions()
{
    m_optionGroup.ClearToggles();
    DestroyAll(m_options);
}

void AccessoryEditView::MarkOption(ZelvorToggle& option)
{
    m_optionGroup.SetToggle(&option, true, true);
    // New options need their positions before the list can scroll to one.
    LayOutNow(*this);
    ScrollToCenter(Require(EnclosingScrollList(option), "list of options"), option, Qt::Horizontal);
}

void AccessoryEditView::FollowSwitch(bool isOn)
{
    Controllers::HapticsController::Instance().Vibrate(HapticKind::MediumImpact);
    // An accessory that is no longer on offer can be taken out, but not put back.
    Switch().SetInteractable(m_hasOptions);
    if (m_hasOptions || !isOn)
        OnSwitched(isOn);
}

} // namespace Helvard::UI
