/*
 * Passes the log screen's text, its change signal and the touch that clears it on to QML, and
 * shows an empty text while no log screen exists.
 */
#include "app/diagnostics/DevelopmentLogView.h"

#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "platform/core/Guard.h"

namespace Helvard::UI {

using Utilities::DevelopmentBuildErrorScreen;

DevelopmentLogView::DevelopmentLogView(QQuickItem* parent) : Widget(parent)
{
    // The connection is made just once, so the log screen must exist before the view for its
    // changes to arrive.
    if (auto* log = DevelopmentBuildErrorScreen::Find())
        Connect(log, &DevelopmentBuildErrorScreen::TextChanged, this, &DevelopmentLogView::textChanged);
}

QString DevelopmentLogView::Text()
{
    const auto* log = DevelopmentBuildErrorScreen::Find();
    return log ? log->Text() : QString();
}

void DevelopmentLogView::Dismiss()
{
    if (auto* log = DevelopmentBuildErrorScreen::Find())
        log->OnPress();
}

} // namespace Helvard::UI
