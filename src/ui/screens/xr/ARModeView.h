#pragma once

#include "app/views/ViewBehaviour.h"

namespace Helvard::UI {

/// Asks, over the running camera, whether the car goes on a table or into the room at full size.
class ARModeView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ARModeViewBase)

public:
    using ViewBehaviour::ViewBehaviour;

    Q_INVOKABLE void SetTabletopMode();
    Q_INVOKABLE void SetFullsizeMode();
    /// Keeps the mode, and a placed car, as they are.
    void BackButtonPressed() override;
};

} // namespace Helvard::UI
