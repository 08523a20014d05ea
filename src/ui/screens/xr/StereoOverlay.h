#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Lies over the stereo view while that is on, and offers the way out: its exit control, and the back key.
class StereoOverlay : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(StereoOverlayBase)

public:
    using Widget::Widget;

    Q_INVOKABLE void Exit();

protected:
    void OnCreate() override;
};

} // namespace Helvard::UI
