/*
 * Fills one category's grid with a button for each family, and finds a button again by the id of
 * the family it carries. Initialize can run repeatedly: it destroys the buttons of the last run
 * before it makes new ones. The toggle group belongs to the caller, who clears it before a refill.
 */
#include "ui/editing/cop/CopFamilyCategoryContainer.h"

#include "app/localization/LocalizationController.h"
#include "platform/core/Log.h"
#include "platform/ui/Items.h"

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

void CopFamilyCategoryContainer::Initialize(const std::vector<Data::CopModel>& families,
                                            const Data::ComponentCategory& category, ZelvorToggleGroup* group,
                                            const ComponentButton::Action<Data::CopModel>& onSelected)
{
    // SelectCopFamily reads the category id back from the object name for its error.
    setObjectName(category.id);
    m_categoryHeader = category.name.isEmpty() ? QString() : Translate(category.name);
    DestroyAll(m_buttons);
    for (const Data::CopModel& family : families) {
        auto* button = Instantiate<ComponentButton>(m_familyButtonTemplate, m_scaler->Layout());
        button->Initialize(family, group, false, onSelected);
        m_buttons.push_back(button);
    }
    TrimPadding();
    // One signal serves both the header and the padding, so both must be settled by now.
    emit contentChanged();
    m_scaler->ResizeGrid();
}

void CopFamilyCategoryContainer::SelectCopFamily(const Data::CopModel& family)
{
    if (ComponentButton* button = FindButton(family))
        button->SetIsOn(true);
    else
        Log::Error(u"Tried to select cop model %1 but it is not in category %2"_s.arg(family.id, objectName()));
}

ComponentButton* CopFamilyCategoryContainer::FindButton(const Data::CopModel& family) const
{
    const auto found = std::ranges::find(m_buttons, family.id, [](auto* button) { return button->CopModel().id; });
    return found != m_buttons.end() ? *found : nullptr;
}

void CopFamilyCategoryContainer::TrimPadding()
{
    constexpr qreal ButtonsWidth = 332;
    if (2 * m_sidePadding + ButtonsWidth <= width())
        return;
    Log::Warning(u"Trimming excess from padding"_s);
    // With a width of 361 and a padding of 20, 40 + 332 = 372 does not fit. That leaves 29 beside
    // the buttons, and floor(14.5) gives 14 on each side.
    m_sidePadding = std::floor((width() - ButtonsWidth) / 2);
}

} // namespace Helvard::UI
