#pragma once

#include "platform/core/ControllerBehaviour.h"

namespace Helvard::Controllers {

/// Turns the system's back key into an event.
class InputController final : public ControllerBehaviour<InputController> {
    Q_OBJECT

public:
    InputController();

signals:
    void OnBackButtonPress();
};

} // namespace Helvard::Controllers
