/*
 * Keeps one button per component id in a shared toggle group and passes presses on as a signal.
 * PopulateLists rebuilds the buttons and the id map together; selecting by id and reading the
 * current choice both rely on that map.
 */
#include "ui/editing/walls/selectors/WallExtraComponentContainer.h"

#include "platform/ui/Items.h"

namespace Helvard::UI {

void WallExtraComponentContainer::PopulateLists(const std::vector<Data::GenericComponent>& components)
{
    m_toggleGroup.ClearToggles();
    // The member map is emptied before the loop starts, so it never holds a button that is already
    // destroyed.
    for (const auto& [id, button] : std::exchange(m_buttons, {}))
        Destroy(button);

    for (const Data::GenericComponent& component : components) {
        // The first list of an id wins; a button for a later one would be held by no one and never destroyed.
        if (m_buttons.Contains(component.id)) {
            Log::Warning(u"Skipped a second list of the id "_s + component.id);
            continue;
        }
        auto* button = Instantiate<ComponentButton>(m_buttonTemplate, m_content);
        button->Initialize(component, &m_toggleGroup, false,
                           std::bind_front(&WallExtraComponentContainer::ComponentPressed, this),
                           !component.label.isEmpty());
        m_buttons[component.id] = button;
    }
    Log::Info(u"Populated %1 lists"_s.arg(m_buttons.size()));
}

void WallExtraComponentContainer::SetTrimSelected(const QString& id)
{
    if (ComponentButton* button = m_buttons.Get(id)) {
        // Silent, so restoring a known choice does not look like a new one.
        m_toggleGroup.SetToggle(button, true, true);
        return;
    }
    // The known ids go into the error line, to show what the id was compared with.
    QString contents;
    for (const QString& known : m_buttons.Keys())
        contents += known + u", "_s;
    Log::Error(u"Could not find a list button match for %1 | Contents are: %2"_s.arg(id, contents));
}

std::optional<Data::GenericComponent> WallExtraComponentContainer::GetCurrentSelection() const
{
    // The choice is not stored separately; it is read from the buttons' own state.
    for (const auto& [id, button] : m_buttons) {
        if (button->IsOn())
            return button->Component();
    }
    Log::Error(u"Couldn't find currently selected button"_s);
    return std::nullopt;
}

void WallExtraComponentContainer::SetHeaderText(const QString& text)
{
    m_headerText = text;
    emit headerTextChanged();
}

} // namespace Helvard::UI
