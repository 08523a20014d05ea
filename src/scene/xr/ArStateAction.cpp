/*
 * Passes the button's fixed state to the `XRController` inside `Guard`, without forcing a
 * re-entry.
 */
#include "scene/xr/ArStateAction.h"

#include "scene/xr/XRController.h"

namespace Helvard::UI::Actions {

void ArStateAction::SetState() const
{
    Guard([this] { Controllers::XRController::Instance().SetState(m_stateType); });
}

} // namespace Helvard::UI::Actions
