#pragma once

#include "app/AppController.h"
#include "platform/ui/Widget.h"

namespace Helvard::Utilities {

/// Shows its children in a development setup only.
class DisableOnProduction : public UI::Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    using Widget::Widget;

protected:
    void OnCreate() override { SetActive(AppController::Instance().DevelopmentSetup()); }
};

} // namespace Helvard::Utilities
