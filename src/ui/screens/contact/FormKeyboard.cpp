/*
 * Lifts a selected field above the soft keyboard and puts the form back once that keyboard has
 * gone. A selection notes the scroll offset and starts a routine, which waits for the keyboard to
 * appear, holds and scrolls the form, waits for the keyboard to vanish and then undoes both. In
 * the development setup the simulated keyboard's visibility drives the same routine.
 */
#include "ui/screens/contact/FormKeyboard.h"

#include "app/AppController.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/ui/Items.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Scrolling.h"
#include "ui/toolkit/input/InputFieldFocuser.h"

#include <algorithm>

namespace Helvard::UI {
namespace {

/// Of the screen's height. Generous, because a keyboard's real height is not known while it slides in.
constexpr qreal KeyboardShare = 0.7;

} // namespace

void FormKeyboard::OnInputFieldSelect(QQuickItem* field)
{
    QQuickItem& scroller = Require(m_scroller, "scroller");
    if (AppController::Instance().EditorDevelopmentSetup())
        Require(m_simulatedKeyboard, "simulated keyboard").setVisible(true);

    // The Tab key can reach a field that is scrolled out of sight.
    if (!scroller.boundingRect().contains(TransformBoundsTo(field, scroller)))
        ScrollToCenter(scroller, *field);

    // Read after the centring above, so the offset restored later is one at which the field was
    // brought into sight.
    const qreal position = ScrollOffset(scroller);
    Log::Info(u"Saved position %1"_s.arg(position));
    // Two waiting routines would each restore an offset of their own, so the earlier one ends
    // first.
    m_keyboardCloseRoutine.Stop();
    m_keyboardCloseRoutine = StartRoutine(HoldAboveKeyboard(field, position));
}

void FormKeyboard::OnHide()
{
    Require(m_simulatedKeyboard, "simulated keyboard").setVisible(false);
    SetHeld(false);
}

bool FormKeyboard::IsKeyboardVisible() const
{
    return AppController::Instance().EditorDevelopmentSetup() ? m_simulatedKeyboard->isVisible()
                                                              : Screen::IsSoftKeyboardVisible();
}

qreal FormKeyboard::KeyboardHeight() const
{
    return KeyboardShare * height();
}

qreal FormKeyboard::TargetPosition(const QQuickItem& field) const
{
    const qreal fieldBottom = TransformBoundsTo(&field, *m_scroller).bottom() + ScrollOffset(*m_scroller);
    // With a keyboard of 700, a scroller of 800, a field bottom at 900 in the content and an upper
    // area of 50 this gives 750. A bottom at 100 would give -50, which becomes 0.
    const qreal target = std::max(KeyboardHeight() - m_scroller->height() + fieldBottom - UpperAreaHeight(), 0.0);
    Log::Info(
        u"Keyboard height: %1 Target position: %2 Content position: %3 Upper safe area: %4"_s.arg(KeyboardHeight())
            .arg(fieldBottom)
            .arg(target)
            .arg(UpperAreaHeight()));
    return target;
}

Routine FormKeyboard::HoldAboveKeyboard(QQuickItem* field, qreal savedPosition)
{
    // With a real keyboard none ever comes, so the form stays free to scroll until then.
    co_await Until([&] { return IsKeyboardVisible(); });
    // Held first, because the bottom margin makes the room that a field near the form's end needs
    // to scroll this far.
    SetHeld(true);
    SetScrollOffset(*m_scroller, TargetPosition(*field));

    co_await Until([&] { return !IsKeyboardVisible(); });
    SetHeld(false);
    SetScrollOffset(*m_scroller, savedPosition);
    for (QQuickItem* item : ItemTree(*field))
        item->setFocus(false);
    Log::Info(u"On screen keyboard closed, returned scroller to %1"_s.arg(savedPosition));
}

void FormKeyboard::SetHeld(bool held)
{
    QQuickItem& scroller = Require(m_scroller, "scroller");
    scroller.setProperty("interactive", !held);
    scroller.setProperty("bottomMargin", held ? KeyboardHeight() : 0);
}

} // namespace Helvard::UI
