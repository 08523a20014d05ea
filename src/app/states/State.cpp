/*
 * Binds entering and leaving a state to showing and hiding its view; when no ViewController is
 * found, the view step is skipped.
 */
#include "app/states/State.h"

#include "app/AppController.h"
#include "app/views/ViewController.h"
#include "platform/ui/Screen.h"

namespace Helvard::States {

void State::SetStateToParent() const
{
    if (m_parent)
        AppController::Instance().SetState(m_parent->Type());
}

void State::OnStateEnter()
{
    if (auto* views = UI::ViewController::Find())
        views->EnableView(m_type);
    UI::Screen::SetNeverSleep(false);
}

// Repeats the base's view step instead of calling the base, which would also reset SetNeverSleep.
void RootState::OnStateEnter()
{
    if (auto* views = UI::ViewController::Find())
        views->EnableView(Type());
}

void State::OnStateExit()
{
    if (auto* views = UI::ViewController::Find())
        views->DisableView(m_type);
}

} // namespace Helvard::States
