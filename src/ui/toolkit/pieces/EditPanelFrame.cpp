/*
 * Keeps one list, shared by all frames, of the panels being shown, in order of showing, and gives
 * the camera the free share of the screen above the last one. Showing appends a panel, hiding or
 * destroying removes it, and a change of height is reported only for the last.
 */
#include "ui/toolkit/pieces/EditPanelFrame.h"

#include "platform/ui/Screen.h"
#include "scene/camera/CameraController.h"

#include <QPointer>

#include <vector>

namespace Helvard::UI {
namespace {

std::vector<QPointer<EditPanelFrame>>& ShownFrames()
{
    static std::vector<QPointer<EditPanelFrame>> frames;
    return frames;
}

} // namespace

EditPanelFrame::~EditPanelFrame()
{
    std::erase(ShownFrames(), this);
}

void EditPanelFrame::OnCreate()
{
    Connect(this, &QQuickItem::heightChanged, this, [this] {
        if (!ShownFrames().empty() && ShownFrames().back() == this)
            ReportFreeHeight();
    });
}

void EditPanelFrame::OnShow()
{
    // Removing it first keeps a panel from being listed twice and moves one shown again to the
    // end.
    std::erase(ShownFrames(), this);
    ShownFrames().emplace_back(this);
    ReportFreeHeight();
}

void EditPanelFrame::OnHide()
{
    std::erase(ShownFrames(), this);
    ReportFreeHeight();
}

void EditPanelFrame::ReportFreeHeight()
{
    std::erase_if(ShownFrames(), [](const QPointer<EditPanelFrame>& frame) { return frame.isNull(); });
    auto* camera = Controllers::CameraController::Find();
    const qreal screenHeight = Screen::Size().height();
    // With no panel left, the camera is not called. Otherwise a panel 300 high on a screen of 1000
    // reports 0.7.
    if (ShownFrames().empty() || !camera || screenHeight <= 0)
        return;
    // Measured from the bottom of the window, where the panel comes to rest, and not from where it slides in.
    camera->SetFreeHeight(static_cast<float>(1 - ShownFrames().back()->height() / screenHeight));
}

} // namespace Helvard::UI
