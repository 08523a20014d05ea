#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::Utilities {

/// While it is active, logs the named items under a single finger or a click, the innermost first.
class UiInteractionLogger : public UI::Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    using Widget::Widget;

protected:
    void OnCreate() override { SetUpdating(true); }
    void OnUpdate() override;
};

} // namespace Helvard::Utilities
