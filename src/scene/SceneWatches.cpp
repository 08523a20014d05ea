/*
 * Warns of a low frame rate and pulses the error materials, in two coroutines that suspend at the
 * top of each pass, so a pass with nothing to do still gives the frame back.
 */
#include "scene/SceneWatches.h"

#include "app/AppController.h"
#include "app/diagnostics/FramerateRecorder.h"
#include "app/diagnostics/QualityController.h"
#include "app/services/ToastController.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "scene/materials/MaterialManager.h"

namespace Helvard {

Routine WatchFrameRate()
{
    constexpr float AveragingSeconds = 2;
    constexpr float LowestAcceptableFps = 10;
    for (;;) {
        co_await Seconds{1};
        const auto* quality = Controllers::QualityController::Find();
        // Asked anew in each pass, so the warning can be switched on or off while the loop runs.
        if (!quality || !quality->ThrowErrorOnLowFPS())
            continue;
        const float average = Controllers::FramerateRecorder::Instance().GetAverageFps(AveragingSeconds);
        if (average < LowestAcceptableFps) {
            Log::Warning(u"Showing fps warning toast because average fps was %1 for %2 seconds"_s.arg(average).arg(
                AveragingSeconds));
            Controllers::ToastController::Instance().ShowToast(MessageId::FrameRateWarning);
            co_return;
        }
    }
}

Routine FlashErrorMaterials(const MaterialManager* materials)
{
    constexpr float SwingsPerSecond = 2;
    float phase = 0;
    float direction = 1;
    for (;;) {
        co_await NextFrame{};
        phase += FrameLoop::Instance().DeltaTime() * direction * SwingsPerSecond;
        // Set by the side that was overshot, not flipped: when a long frame takes the phase to 1.6
        // and a short one brings it back to 1.5, it keeps falling instead of turning away again.
        if (phase > 1 || phase < 0)
            direction = phase > 1 ? -1 : 1;
        if (AppController::Instance().DevelopmentSetup())
            MaterialManager::AdjustErrorMaterialColor(materials->DefaultMaterial(), phase);
        MaterialManager::AdjustErrorMaterialColor(MaterialManager::EditorErrorMaterial(), phase);
    }
}

} // namespace Helvard
