/*
 * While the field is selected, a routine waits for the soft keyboard, makes room and scrolls when
 * it appears, and puts the list back when it goes. `MoveAboveKeyboard` and `Restore` work as a
 * pair through the remembered list and offset.
 */
#include "ui/toolkit/input/InputFieldFocuser.h"

#include "platform/ui/Screen.h"
#include "platform/ui/Scrolling.h"

#include <algorithm>

namespace Helvard::UI {

int InputFieldFocuser::GetKeyboardHeight()
{
    return qRound(Screen::SoftKeyboardHeight());
}

qreal InputFieldFocuser::GetKeyboardHeightRatio()
{
    return std::clamp(Screen::SoftKeyboardHeight() / Screen::Size().height(), 0.0, 1.0);
}

void InputFieldFocuser::SetSelected(bool selected)
{
    m_selected = selected;
    // The old routine is stopped and the list put back before a new one starts, so selecting twice
    // neither runs two routines nor records a shifted offset as the original.
    StopAllRoutines();
    Restore();
    if (selected)
        StartRoutine(FollowKeyboard());
}

Routine InputFieldFocuser::FollowKeyboard()
{
    // The keyboard can be closed and opened again while the field stays selected.
    while (true) {
        co_await Until(Screen::IsSoftKeyboardVisible);
        MoveAboveKeyboard();
        co_await Until([] { return !Screen::IsSoftKeyboardVisible(); });
        Restore();
    }
}

void InputFieldFocuser::MoveAboveKeyboard()
{
    m_movedList = EnclosingScrollList(*this);
    if (!m_movedList)
        return;

    const qreal room = m_screenFactor * Screen::Size().height();
    m_oldOffset = ScrollOffset(*m_movedList);
    Log::Info(u"Keyboard height ratio: %1"_s.arg(room));
    // Without this margin, a field near the list's end could not scroll any higher. A factor of
    // 0.3 on a screen 800 high gives 240.
    m_movedList->setProperty("bottomMargin", room);
    ScrollToCenter(*m_movedList, *this);
    Log::Info(u"Scrolled from %1 to %2"_s.arg(m_oldOffset).arg(ScrollOffset(*m_movedList)));
}

void InputFieldFocuser::Restore()
{
    // Clearing the pointer makes a repeated call do nothing.
    if (QQuickItem* list = std::exchange(m_movedList, nullptr)) {
        list->setProperty("bottomMargin", 0);
        SetScrollOffset(*list, m_oldOffset);
    }
}

qreal UpperAreaHeight()
{
    return Screen::SafeArea().top();
}

} // namespace Helvard::UI
