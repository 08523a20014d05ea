/*
 * Polls the device's memory state every five seconds and raises a warning when it turns low.
 */
#include "app/diagnostics/MemoryManager.h"

#include "app/AppController.h"
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/services/ToastController.h"
#include "platform/device/Memory.h"

namespace Helvard::Controllers {

void MemoryManager::OnLowMemory()
{
    // Handed straight to the reporter, so this message does not pass through the log or into its
    // file.
    ErrorLoggingController::Instance().SendLoggingMessage(u"Device has issued low memory warning"_s, u""_s,
                                                          LogLevel::Warning);
    if (AppController::Instance().DevelopmentSetup())
        ToastController::Instance().ShowToast(MessageId::LowMemory);
}

Routine MemoryManager::Watch()
{
    for (bool wasLow = false;;) {
        co_await Seconds{5};
        const bool isLow = Device::IsMemoryLow();
        // Reacts to the change, not the state: low, low, normal, low gives two warnings.
        if (isLow && !wasLow)
            OnLowMemory();
        wasLow = isLow;
    }
}

} // namespace Helvard::Controllers
