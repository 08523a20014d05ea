/*
 * Runs the tooltip as a routine that slides `phase` to 1, waits, and slides it back to 0. Each
 * showing first stops the routine before it, so two never write `phase` at the same time.
 */
#include "ui/toolkit/prompts/GenericTopbarPrompt.h"

#include "app/services/HapticsController.h"
#include "app/views/ViewBehaviour.h"
#include "app/views/ViewController.h"

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

void GenericTopbarPrompt::ShowToolTip(const QString& text, MessageType type)
{
    HideToolTip();
    const ViewBehaviour* view = ViewController::Instance().CurrentView();
    if (!view) {
        Log::Error(u"Could not retrieve current view"_s);
        return;
    }

    if (!text.isEmpty())
        m_tooltipText = text;
    m_isError = type == MessageType::error;
    emit messageChanged();
    // Counts from the y stored in `OnCreate`, so repeated showings do not add up.
    setY(m_originalY + view->ContentTopHeight());
    Controllers::HapticsController::Instance().Vibrate(m_isError ? HapticKind::Failure : HapticKind::Success);
    StartRoutine(Present());
}

void GenericTopbarPrompt::HideToolTip()
{
    StopAllRoutines();
    // Goes through the property so that `phaseChanged` is emitted, which a plain write to
    // `m_phase` would not do.
    setProperty("phase", 0);
}

Routine GenericTopbarPrompt::Present()
{
    Log::Info(u"Showing top tooltip"_s);
    co_await SlideTo(1);
    co_await Seconds(m_saveToolTipTime);
    co_await SlideTo(0);
    Log::Info(u"Hid top tooltip"_s);
}

Routine GenericTopbarPrompt::SlideTo(qreal target)
{
    for (qreal progress = 0; progress < 1;) {
        progress = std::min(progress + FrameLoop::Instance().DeltaTime() / m_saveToolTipTransitionTime, 1.0);
        // For target 0 this runs from 1 down: progress 0.25 gives phase 0.75. The cap on progress
        // makes the last step land exactly on the target.
        setProperty("phase", std::lerp(1 - target, target, progress));
        co_await NextFrame{};
    }
}

} // namespace Helvard::UI
