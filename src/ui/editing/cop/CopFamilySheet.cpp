/*
 * Builds a container for each category and gives them all the same toggle group, so that a mark
 * counts across the whole sheet.
 */
#include "ui/editing/cop/CopFamilySheet.h"

#include "platform/ui/Items.h"

#include <algorithm>

namespace Helvard::UI {

void CopFamilySheet::Populate(const std::vector<CopOptions::Category>& categories,
                              const ComponentButton::Action<Data::CopModel>& onSelected)
{
    m_toggleGroup.ClearToggles();
    DestroyAll(m_containers);
    for (const auto& [category, families] : categories) {
        auto* container = Instantiate<CopFamilyCategoryContainer>(m_categoryTemplate, m_categoryRoot);
        container->Initialize(families, category, &m_toggleGroup, onSelected);
        m_containers.push_back(container);
    }
}

bool CopFamilySheet::MarkFamily(const Data::CopModel& family)
{
    ClearMark();
    const auto holder =
        std::ranges::find_if(m_containers, [&](auto* container) { return container->HasCopFamily(family); });
    // The old mark is gone by now, so an unknown family leaves nothing marked.
    if (holder == m_containers.end())
        return false;
    (*holder)->SelectCopFamily(family);
    return true;
}

void CopFamilySheet::SetPhase(qreal phase)
{
    // Compared before the phase is overwritten: going from 0 to 0.2 lays the sheet out, going on
    // to 0.4 does not.
    const bool appears = m_phase == 0 && phase > 0;
    m_phase = phase;
    emit phaseChanged();
    if (appears)
        LayOutNow(*this);
}

} // namespace Helvard::UI
