/*
 * Opens the prompt with a warning vibration and stores the target that its answer signals carry.
 */
#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"

#include "app/services/HapticsController.h"

namespace Helvard::UI {

GenericConfirmationPrompt::GenericConfirmationPrompt(QQuickItem* parent) : Widget(parent)
{
    SetActive(false);
}

void GenericConfirmationPrompt::ShowPrompt()
{
    SetActive(true);
    Controllers::HapticsController::Instance().Vibrate(HapticKind::Warning);
}

// Call this before the prompt can be answered, since an answer sends whatever was set last.
void GenericConfirmationPrompt::SetTargetParameters(const QVariant& data, FinishButton* button)
{
    m_data = data;
    m_button = button;
}

} // namespace Helvard::UI
