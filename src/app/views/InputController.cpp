/*
 * Polls the back key on each FrameLoop update and emits a signal, which ViewController passes to
 * the screen on top.
 */
#include "app/views/InputController.h"

#include "platform/ui/Input.h"

namespace Helvard::Controllers {

InputController::InputController()
{
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, [this] {
        if (UI::Input::Instance().BackKeyDown()) {
            Log::Info(u"Native back button press"_s);
            emit OnBackButtonPress();
        }
    });
}

} // namespace Helvard::Controllers
