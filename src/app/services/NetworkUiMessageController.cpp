/*
 * Remembers a network error as a flag and turns it into a toast at a later state change.
 * Scheduling shows nothing by itself, even when the current screen would do.
 */
#include "app/services/NetworkUiMessageController.h"

#include "app/AppController.h"
#include "app/services/ToastController.h"

namespace Helvard::Controllers {
namespace {

bool IsIgnored(StateType state)
{
    return state == StateType::VrEntry || state == StateType::Root || state == StateType::Splash;
}

} // namespace

void NetworkUiMessageController::Initialize()
{
    // Drops the earlier connection, so that a repeated call leaves just one.
    disconnect(m_stateChanges);
    m_stateChanges = Connect(&AppController::Instance(), &AppController::OnStateChange, this, [this](StateType state) {
        // An ignored state leaves the flag set, so the toast waits for the next change.
        if (!m_schedulePrompt || IsIgnored(state))
            return;
        ToastController::Instance().ShowToast(MessageId::NetworkError);
        Log::Info(u"Showing network error prompt"_s);
        m_schedulePrompt = false;
    });
}

void NetworkUiMessageController::SchedulePrompt(const QString& reason)
{
    m_schedulePrompt = true;
    Log::Warning(u"Scheduled network error prompt, reason: "_s + reason);
}

} // namespace Helvard::Controllers
