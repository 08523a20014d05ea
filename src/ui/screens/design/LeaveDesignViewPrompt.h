#pragma once

#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"

namespace Helvard::UI {

/// Asks where to go from the car. Its buttons hide it, and then raise their events.
class LeaveDesignViewPrompt : public GenericConfirmationPrompt {
    Q_OBJECT
    QML_NAMED_ELEMENT(LeaveDesignViewPromptBase)

public:
    using GenericConfirmationPrompt::GenericConfirmationPrompt;

    Q_INVOKABLE void SaveDesignPressed() { emit OnSaveDesignPressed(); }
    Q_INVOKABLE void ChangeProductPressed() { emit OnChangeProductPressed(); }
    Q_INVOKABLE void ChangeDesignThemePressed() { emit OnChangeDesignThemePressed(); }
    Q_INVOKABLE void ExitPressed() { emit OnExitPressed(); }
    Q_INVOKABLE void PromptDismissed() { emit OnPromptDismissed(); }

signals:
    void OnSaveDesignPressed();
    void OnChangeProductPressed();
    void OnChangeDesignThemePressed();
    void OnExitPressed();
    void OnPromptDismissed();
};

} // namespace Helvard::UI
