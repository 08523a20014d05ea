#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// The frame of an edit panel, at the bottom of the window. It tells the camera how much of the screen it leaves
/// free, so that the car is framed above it; the panel shown last counts.
class EditPanelFrame : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditPanelFrameBase)

public:
    using Widget::Widget;
    ~EditPanelFrame() override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// From the panel shown last, which lies on top of the others.
    static void ReportFreeHeight();
};

} // namespace Helvard::UI
