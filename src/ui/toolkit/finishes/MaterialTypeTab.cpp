/*
 * Connects a material's tab to the panel's handler and to the page it belongs to. The longer
 * `Initialize` overloads store their components, colours and page first and then end in the
 * shortest one, which makes the tab live. After that, `ValueChanged` turns toggle changes into
 * reports, and `SetSelected` changes the look. `ContainsFinish` searches whichever component data
 * the last `Initialize` with components stored.
 */
#include "ui/toolkit/finishes/MaterialTypeTab.h"

#include "platform/ui/Scrolling.h"

#include <algorithm>

namespace Helvard::UI {

void MaterialTypeTab::Initialize(const QString& name, PlainToggleGroup* group, SelectAction selectAction)
{
    m_tabText = name;
    SetGroup(group);
    m_selectionAction = std::move(selectAction);
    // Cleared only after the group and the handler are in place, so a toggle change caused by
    // joining the group during the first setup is not reported.
    m_initializing = false;
    emit lookChanged();
    Log::Info(u"Initialized tab "_s + name);
}

void MaterialTypeTab::Initialize(const QString& name, std::vector<Data::GenericComponent> types,
                                 PlainToggleGroup* group, SelectAction selectAction)
{
    m_categorizedTypeComponents = std::move(types);
    // Decides which component field `ContainsFinish` reads. The other field is not cleared and may
    // hold data from an earlier setup.
    m_hasCategorizedComponents = true;
    Initialize(name, group, std::move(selectAction));
}

void MaterialTypeTab::Initialize(const QString& name, Data::GenericComponent type, PlainToggleGroup* group,
                                 SelectAction selectAction)
{
    m_associatedTypeComponent = std::move(type);
    m_hasCategorizedComponents = false;
    Initialize(name, group, std::move(selectAction));
}

void MaterialTypeTab::Initialize(const QString& name, Data::GenericComponent type, PlainToggleGroup* group,
                                 SelectAction selectAction, const QColor& tabSelectedColor,
                                 const QColor& tabUnselectedColor, const QColor& textSelectedColor,
                                 const QColor& textUnselectedColor, FinishCategoryPage* page)
{
    m_selectedColor = tabSelectedColor;
    m_unselectedColor = tabUnselectedColor;
    m_selectedTextColor = textSelectedColor;
    m_unselectedTextColor = textUnselectedColor;
    emit colorsChanged();
    m_associatedPage = page;
    Initialize(name, std::move(type), group, std::move(selectAction));
}

void MaterialTypeTab::SetSelected(bool on, bool setToggle)
{
    m_selected = on;
    emit lookChanged();
    // Only a tab that becomes selected is scrolled into the middle, and only if it sits in a
    // scroll list.
    if (QQuickItem* row = on ? EnclosingScrollList(*this) : nullptr)
        ScrollToCenter(*row, *this, Qt::Horizontal);
    if (setToggle)
        SetIsOn(true);
}

void MaterialTypeTab::ValueChanged(bool on)
{
    if (m_initializing)
        return;
    // Switching off changes the look right here, while switching on leaves that to the handler.
    if (!on) {
        SetSelected(false, false);
        return;
    }

    Log::Info(u"Chose tab "_s + m_tabText);
    // The handler may destroy this tab, and then `m_associatedPage` must not be read. The handler
    // is copied for a similar reason: replacing it during the call would destroy the function that
    // is running.
    const QPointer<MaterialTypeTab> self(this);
    if (const SelectAction action = m_selectionAction)
        action(this);
    // The page hears of it after the handler has finished.
    if (self && m_associatedPage)
        m_associatedPage->OnSelected();
}

bool MaterialTypeTab::ContainsFinish(const QString& finishId) const
{
    const auto lists = [&](const Data::GenericComponent& type) {
        return std::ranges::find(type.finishes, finishId, &Data::ComponentDataFinish::id) != type.finishes.end();
    };
    return m_hasCategorizedComponents ? std::ranges::any_of(m_categorizedTypeComponents, lists)
                                      : lists(m_associatedTypeComponent);
}

bool MaterialTypeTab::ContainsFinish(const Data::Finish* finish) const
{
    if (!finish)
        Log::Error(u"Tried to check if %1 contains a certain finish, but the finish was null"_s.arg(objectName()));
    return finish && ContainsFinish(finish->id);
}

} // namespace Helvard::UI
