/*
 * Holds a quality choice back until it is saved. Enable starts from the quality in force, and a
 * toggle changes m_currentSelection alone. SavePressed passes it to the controller and stores it;
 * BackButtonPressed leaves without doing either.
 */
#include "ui/screens/settings/GraphicsSettingsView.h"

#include "app/AppController.h"
#include "app/diagnostics/QualityController.h"
#include "app/persistence/UserPreferences.h"
#include "platform/core/Failure.h"
#include "platform/core/Guard.h"

namespace Helvard::UI {

using namespace Controllers;

void GraphicsSettingsView::OnCreate()
{
    Connect(&Require(m_toggleGroup, "toggle group"), &ZelvorToggleGroup::OnActiveToggleChanged, this,
            &GraphicsSettingsView::OnButtonPressed);
}

void GraphicsSettingsView::Enable(Data::IDataContext& /*dataContext*/)
{
    Enable();
    m_currentSelection = QualityController::Instance().CurrentQuality();
    // The toggles go off first, so that the button lit next stands alone. Levels below High light
    // the normal button, the rest the high one.
    m_toggleGroup->SetAllTogglesOff(true);
    (m_currentSelection < Quality::High ? m_normalButton : m_highButton)->SetIsOn(true);
}

void GraphicsSettingsView::BackButtonPressed()
{
    AppController::Instance().SetState(StateType::Settings);
}

void GraphicsSettingsView::SavePressed()
{
    // Set before saving, as SaveGraphicsSettings is given no value of its own.
    QualityController::Instance().SetCurrentQuality(m_currentSelection);
    UserPreferences::SaveGraphicsSettings();
    AppController::Instance().SetState(StateType::Settings);
    Log::Info(u"Applied graphics settings"_s);
}

void GraphicsSettingsView::OnButtonPressed(const ZelvorToggle* button)
{
    m_currentSelection = button == m_highButton ? Quality::High : Quality::Medium;
    Log::Info(u"Changed graphics settings to "_s + ToString(m_currentSelection));
}

} // namespace Helvard::UI
