#pragma once

#include "platform/core/ControllerBehaviour.h"
#include "platform/device/Vibrator.h"

namespace Helvard {

enum class HapticKind { Selection = 0, Success = 1, Warning = 2, Failure = 3, MediumImpact = 5 };

namespace Controllers {

/// Plays vibration patterns on a device that can; elsewhere they are only logged.
class HapticsController final : public ControllerBehaviour<HapticsController> {
    Q_OBJECT

public:
    void Vibrate(HapticKind type);

private:
    Device::Vibrator m_vibrator;
};

} // namespace Controllers

} // namespace Helvard
