/*
 * Shows a toggle for each light of a ceiling and reports the user's pick as an id. Show replaces
 * the toggles and marks the selected one; a toggle activated later passes from the group through
 * LedToggleChanged to the LightPicked signal.
 */
#include "ui/editing/ceiling/CeilingLightPicker.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/ui/Items.h"
#include "ui/toolkit/pickers/CeilingLightToggle.h"

namespace Helvard::UI {

void CeilingLightPicker::OnCreate()
{
    Connect(&m_ledToggleGroup, &ZelvorToggleGroup::OnToggleActivated, this, &CeilingLightPicker::LedToggleChanged);
}

void CeilingLightPicker::Show(const std::vector<Data::Lights>& lights, const QString& selectedId)
{
    SetActive(true);
    m_ledToggleGroup.ClearToggles();
    DestroyAll(m_ledToggles);
    for (const Data::Lights& light : lights) {
        auto* toggle = Instantiate<CeilingLightToggle>(m_ledTemplate, m_content);
        toggle->Initialize(light, m_ledColors.value(light.id, QColor(Qt::white)).value<QColor>());
        // Joins the group before SetToggle, which turns it on through that group.
        toggle->SetToggleGroup(&m_ledToggleGroup);
        m_ledToggles.push_back(toggle);
        // When no light has the selected id, the row stays without a mark.
        if (light.id == selectedId) {
            m_ledToggleGroup.SetToggle(toggle, true, true);
            Log::Info(u"Set %1 active"_s.arg(toggle->ToString()));
        }
    }
}

void CeilingLightPicker::LedToggleChanged(ZelvorToggle* toggle)
{
    emit LightPicked(Require(qobject_cast<CeilingLightToggle*>(toggle), "light toggle").TargetLight().id);
}

} // namespace Helvard::UI
