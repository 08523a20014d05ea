/*
 * Looks up the name and pulses for a kind of haptic, logs the name and hands the pulses to the
 * vibrator.
 */
#include "app/services/HapticsController.h"

#include <vector>

namespace Helvard::Controllers {

namespace {

struct Pattern {
    // Views a string literal, which outlives every pattern.
    QStringView name;
    std::vector<Device::Vibrator::Pulse> pulses;
};

Pattern PatternOf(HapticKind kind)
{
    switch (kind) {
    case HapticKind::Selection: return {u"Selection", {{0, 10, 0.4f}}};
    case HapticKind::Success: return {u"Success", {{0, 20, 0.5f}, {100, 40, 1}}};
    case HapticKind::Warning: return {u"Warning", {{0, 40, 1}, {140, 30, 0.6f}}};
    case HapticKind::Failure: return {u"Failure", {{0, 30, 0.7f}, {90, 30, 0.7f}, {180, 60, 1}}};
    case HapticKind::MediumImpact: return {u"MediumImpact", {{0, 30, 0.7f}}};
    }
    // Reached only by a number without an enumerator, such as 4. The result has no name and no
    // pulses.
    return {};
}

} // namespace

void HapticsController::Vibrate(HapticKind type)
{
    const Pattern pattern = PatternOf(type);
    Log::Info(u"Vibrating: %1"_s.arg(pattern.name));
    m_vibrator.Play(pattern.pulses);
}

} // namespace Helvard::Controllers
