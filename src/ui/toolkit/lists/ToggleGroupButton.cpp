/*
 * Keeps a list entry's label in step with the language and reports each change of state to one of
 * two actions. Every `Initialize` ends in the plain one, which activates the button and subscribes
 * to translation changes. A state change arrives in `ValueChanged`, which runs the action first
 * and raises the signal after it.
 */
#include "ui/toolkit/lists/ToggleGroupButton.h"

#include "app/localization/LocalizationController.h"

namespace Helvard::UI {

void ToggleGroupButton::OnCreate()
{
    if (!m_textKey.isEmpty()) {
        FollowLanguage();
        ChangeTranslation();
    }
}

void ToggleGroupButton::Initialize()
{
    SetActive(true);
    FollowLanguage();
}

void ToggleGroupButton::Initialize(Action action, Action deselectAction)
{
    m_pressAction = std::move(action);
    m_deselectAction = std::move(deselectAction);
    Initialize();
}

void ToggleGroupButton::Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup)
{
    m_data = std::move(data);
    m_pressAction = std::move(action);
    SetGroup(toggleGroup);
    Initialize();
}

void ToggleGroupButton::FollowLanguage()
{
    using Controllers::LocalizationController;
    // The kept connection marks the subscription as made, so creation and repeated initialization
    // together still translate once per language change.
    if (!m_languageChanges) {
        m_languageChanges = Connect(&LocalizationController::Instance(), &LocalizationController::TranslationChanged,
                                    this, &ToggleGroupButton::ChangeTranslation);
    }
}

void ToggleGroupButton::ChangeTranslation()
{
    if (!m_textKey.isEmpty())
        SetButtonText(Translate(m_textKey));
}

void ToggleGroupButton::SetButtonText(const QString& text)
{
    if (std::exchange(m_buttonText, text) != text)
        emit buttonTextChanged();
}

void ToggleGroupButton::SetTextKey(const QString& key)
{
    m_textKey = key;
    // Clears the old label first, because an empty key makes `ChangeTranslation` leave the text
    // alone.
    SetButtonText({});
    ChangeTranslation();
}

void ToggleGroupButton::OnChange(bool selected)
{
    // Copies, because the action may initialize the button anew.
    if (const Action action = selected ? m_pressAction : m_deselectAction)
        action(std::any(m_data));
}

void ToggleGroupButton::ValueChanged(bool on)
{
    // The action may destroy this button, for instance by rebuilding its list, so the signal is
    // raised only if the button still exists.
    const QPointer<ToggleGroupButton> self(this);
    OnChange(on);
    if (self)
        emit OnPress();
}

} // namespace Helvard::UI
