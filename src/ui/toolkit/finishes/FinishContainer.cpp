/*
 * Keeps a row of finish buttons in step with a list of finishes and passes their picks and
 * removals on to the handlers set by `Initialize`. The short `UpdateState` overloads fill in
 * defaults for the full one, which drops the old buttons and makes new ones through `AddButton`.
 * Selecting by id looks the button up in the row and then goes through the toggle group stored by
 * the last `UpdateState`, except in `ChooseFinish`, which marks the button directly.
 * `SelectFinish` and `CenterToFinish` therefore need a group.
 */
#include "ui/toolkit/finishes/FinishContainer.h"

#include "platform/core/Failure.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"

#include <algorithm>

namespace Helvard::UI {

void FinishContainer::Initialize(FinishAction action, bool ignoreSapId)
{
    m_onFinishChanged = std::move(action);
    m_ignoreSapId = ignoreSapId;
}

void FinishContainer::Initialize(FinishAction action, FinishAction removeAction)
{
    m_onFinishChanged = std::move(action);
    m_onFinishRemoved = std::move(removeAction);
}

void FinishContainer::UpdateState(const Finishes& finishes, ZelvorToggleGroup* toggleGroup,
                                  const QString& selectedFinish, bool destroyIfEmpty, bool setInactiveIfEmpty,
                                  bool addGenericIfEmpty)
{
    SetActive(true);
    m_toggleGroup = toggleGroup;
    // Each call erases the button from the list, which is what ends this loop.
    while (!m_finishButtons.empty())
        RemoveFinishButton(m_finishButtons.back());
    if (!toggleGroup)
        Log::Warning(u"Initialized finish container items without a togglegroup"_s);

    // The null check matters because Qt treats a null and an empty string as equal: without it, a
    // finish with an empty id would be selected when no selection was asked for.
    for (const Data::ComponentDataFinish& finish : finishes)
        AddButton(finish, !selectedFinish.isNull() && finish.id == selectedFinish);
    // This looks at the buttons rather than at `finishes`, because `AddButton` drops unusable
    // entries: three finishes that all fail to initialize leave the row as empty as no finishes at
    // all.
    if (!m_finishButtons.empty())
        return;

    // The placeholder does not stop the steps below, so it stays visible only when both other
    // flags are false.
    if (addGenericIfEmpty)
        AddButton(Data::ComponentDataFinish::Placeholder(), true);
    if (destroyIfEmpty || setInactiveIfEmpty)
        SetActive(false);
    // Has to stay the last step, as nothing may touch the row after this.
    if (destroyIfEmpty && IsFromTemplate(*this))
        Destroy(this);
}

void FinishContainer::UpdateState(const Data::GenericComponent& component, ZelvorToggleGroup* toggleGroup,
                                  const QString& selectedFinish)
{
    UpdateState(component.finishes, toggleGroup, selectedFinish, true, true, false);
}

void FinishContainer::UpdateState(const Data::GenericComponent& component, const QString& selectedFinish,
                                  bool destroyIfEmpty, bool setInactiveIfEmpty)
{
    // Reuses the group of the previous rebuild, or the one set from QML.
    UpdateState(component.finishes, m_toggleGroup, selectedFinish, destroyIfEmpty, setInactiveIfEmpty, false);
}

void FinishContainer::UpdateState(const Finishes& finishes)
{
    UpdateState(finishes, m_toggleGroup, {}, true, true, false);
}

void FinishContainer::AddButton(const Data::ComponentDataFinish& finish, bool selected)
{
    auto* button = Instantiate<FinishButton>(m_finishButtonTemplate, m_content);
    // Listed before it is initialized, because `RemoveFinishButton` ignores a button that is not
    // in the list and would leave a failed one undestroyed.
    m_finishButtons.push_back(button);
    // The buttons are bound to this row's own methods, not to the handlers, so a handler that is
    // set later also reaches buttons that exist already.
    if (!button->Initialize(finish, m_toggleGroup, selected, std::bind_front(&FinishContainer::ChangeFinish, this),
                            std::bind_front(&FinishContainer::RemoveFinish, this), m_ignoreSapId)) {
        RemoveFinishButton(button);
        Log::Error(u"Removed unusable finish "_s + finish.name);
    }
}

void FinishContainer::RemoveFinishButton(FinishButton* button)
{
    // Erasing first makes a second call for the same button harmless: it finds nothing and does
    // not destroy it again.
    if (std::erase(m_finishButtons, button) == 0)
        return;
    button->SetIsOn(false);
    Destroy(button);
}

FinishButton* FinishContainer::GetButton(const QString& finishId) const
{
    // With duplicate ids the first button wins, and later ones cannot be reached by id.
    const auto found = std::ranges::find(m_finishButtons, finishId, [](auto* button) { return button->Finish().id; });
    return found != m_finishButtons.end() ? *found : nullptr;
}

FinishButton* FinishContainer::ChooseFinish(const QString& finishId)
{
    FinishButton* button = GetButton(finishId);
    if (button)
        button->SetIsSelected(true);
    return button;
}

void FinishContainer::SelectFinish(const QString& finishId, bool silent)
{
    if (FinishButton* button = GetButton(finishId))
        Require(m_toggleGroup.data(), "toggle group").SetToggle(button, true, silent);
    else
        Log::Error(u"%1 could not find finish %2, options: %3"_s.arg(objectName(), finishId, FinishIds()));
}

void FinishContainer::CenterToFinish(const QString& finishId)
{
    if (FinishButton* button = GetButton(finishId)) {
        CenterToFinish(button, true);
        return;
    }
    const QString options =
        m_finishButtons.empty() ? u" since there were no options"_s : u", available options: "_s + FinishIds();
    Log::Error(u"%1 could not highlight finish %2 that was in the design%3"_s.arg(objectName(), finishId, options));
}

void FinishContainer::CenterToFinish(FinishButton* button, bool silent)
{
    // Buttons that were just created may not have been positioned yet, so the layout has to run
    // before `x()` is read; otherwise the list could scroll to a stale place.
    LayOutNow(*this);
    SetScrollOffset(Require(m_scrollRect, "scroll list"), Require(button, "finish button").x(), Qt::Horizontal);
    Require(m_toggleGroup.data(), "toggle group").SetToggle(button, true, silent);
}

FinishButton* FinishContainer::ChooseDefaultFinish(bool silent)
{
    FinishButton* first = First();
    if (first)
        CenterToFinish(first, silent);
    return first;
}

FinishButton* FinishContainer::GetSelectedFinishButton()
{
    const auto selected = std::ranges::find_if(m_finishButtons, &FinishButton::IsSelected);
    // Falling back to the first button also scrolls the list to it. The result is null only for an
    // empty row.
    return selected != m_finishButtons.end() ? *selected : ChooseDefaultFinish(true);
}

void FinishContainer::ChangeFinish(const QString& finishId, FinishButton* button) const
{
    // A copy, because the handler may set another.
    if (const FinishAction action = m_onFinishChanged)
        action(finishId, button);
}

// Only reports the request. The button stays in the row until `RemoveFinishButton` is called.
void FinishContainer::RemoveFinish(const QString& finishId, FinishButton* button) const
{
    if (const FinishAction action = m_onFinishRemoved)
        action(finishId, button);
}

void FinishContainer::RemovePartFromSap(const QString& text)
{
    for (FinishButton* button : m_finishButtons)
        button->RemovePartFromSap(text);
}

void FinishContainer::ChangeButtonTexts(bool nameAsSap, bool ignoreDescription)
{
    for (FinishButton* button : m_finishButtons)
        button->SetTextFields(ignoreDescription, nameAsSap);
}

void FinishContainer::OverrideIcon(const Data::ComponentDataFinish& target, const QString& icon)
{
    if (FinishButton* button = GetButton(target.id))
        button->SetDrawing(icon);
}

QString FinishContainer::FinishIds() const
{
    QStringList ids;
    for (const FinishButton* button : m_finishButtons)
        ids.append(button->Finish().id);
    return ids.join(u", ");
}

} // namespace Helvard::UI
