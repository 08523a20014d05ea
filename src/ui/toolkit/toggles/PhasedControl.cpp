/*
 * Hands one phase to all the transitions of a control, then publishes the clamped value for
 * bindings.
 */
#include "ui/toolkit/toggles/PhasedControl.h"

#include <algorithm>

namespace Helvard::UI {

void PhasedControl::SetGraphicsState(float sample)
{
    const auto draw = [&](const auto& transitions, QStringView complaint) {
        for (IZelvorUITransitionable* transition : transitions) {
            if (transition->IsValid())
                transition->SetPhase(sample);
            else
                Log::Error(complaint.toString() + objectName());
        }
    };
    draw(m_colorTransitions, u"Unset target graphic for ");
    draw(m_imageTransitions, u"Unset target graphics for ");

    // The transitions have already clamped the raw sample themselves. Here 1.2 is stored as 1, so
    // a repeat of it emits nothing.
    const float phase = std::clamp(sample, 0.0f, 1.0f);
    if (std::exchange(m_phase, phase) != phase)
        emit phaseChanged();
}

} // namespace Helvard::UI
