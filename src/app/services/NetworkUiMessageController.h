#pragma once

#include "platform/core/ControllerBehaviour.h"

namespace Helvard::Controllers {

/// Holds the one network-error toast back until the app is on a screen where the user can read it.
class NetworkUiMessageController final : public SingletonBehaviour<NetworkUiMessageController> {
    Q_OBJECT

public:
    /// Starts to follow the app's state changes. Safe to repeat.
    void Initialize() override;

    /// However many calls come before it is shown, there is one toast.
    void SchedulePrompt(const QString& reason);
    bool IsPromptScheduled() const { return m_schedulePrompt; }

private:
    bool m_schedulePrompt = false;
    QMetaObject::Connection m_stateChanges;
};

} // namespace Helvard::Controllers
