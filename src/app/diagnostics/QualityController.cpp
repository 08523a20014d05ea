/*
 * Applies a quality level to the shaders and finds a fitting one by measurement. Setting a level
 * stores it and writes its sample count and effect switch to the values shared by the world's
 * shaders. A measurement runs as a routine: it draws the test scene, sets one level after another,
 * reads each one's rate from the `FramerateRecorder`, and sets the level that `ChooseQuality`
 * picks. It needs the recorder to be running.
 */
#include "app/diagnostics/QualityController.h"

#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "app/diagnostics/FramerateRecorder.h"
#include "app/diagnostics/QualityTestScene.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"

#include <vector>

namespace Helvard::Controllers {

namespace {

/// The share of the target frame rate that a level must exceed.
constexpr float FpsThreshold = 0.8F;
/// The share of a level's time in which the frame rate is left to settle.
constexpr float SettlingShare = 0.7F;

Graphics::ShaderValues& Globals()
{
    return Graphics::Stage::Instance().World().Globals();
}

// 0 leads `SetAnisotropyQuality` to switch the effect off, so Medium and the levels below it are
// drawn without it.
int QualityToAnisotropySamples(Quality quality)
{
    switch (quality) {
    case Quality::High: return 32;
    case Quality::Ultra: return 64;
    case Quality::Insane: return 256;
    default: return 0;
    }
}

/// From low to high.
std::vector<Quality> Passing(const QualityController::FramesPerSecond& measured, float threshold)
{
    std::vector<Quality> passing;
    // The map is ordered by level, which gives the result its order; `ChooseQuality` relies on it.
    for (const auto& [quality, fps] : measured) {
        if (fps > threshold)
            passing.push_back(quality);
    }
    return passing;
}

} // namespace

QualityController::QualityController() : m_settings(Settings::Instance().Section<QualitySettings>("quality"))
{
    SetCurrentQuality(DefaultQuality());
    if (m_currentQuality == Quality::Insane)
        Log::Error(u"Quality level set to %1, are you sure?"_s.arg(ToString(m_currentQuality)));
}

// Defined here because `QualityTestScene` is incomplete in the header, and the `unique_ptr` needs
// the whole type to delete it.
QualityController::~QualityController() = default;

void QualityController::SetCurrentQuality(Quality quality)
{
    m_currentQuality = quality;
    SetAnisotropyQuality(quality);
}

void QualityController::SetAnisotropyQuality(Quality quality) const
{
    SetAnisotropyQuality(QualityToAnisotropySamples(quality));
}

void QualityController::SetAnisotropyQuality(int samples) const
{
    // The effect needs both more than one sample and the setting. A changed setting takes effect
    // when a level or sample count is next set.
    ToggleAnisotropyEffect(samples > 1 && AnisotropyEnabled());
    Globals().SetFloat(Graphics::Global::AnisotropySamples, static_cast<float>(samples));
}

void QualityController::ToggleAnisotropyEffect(bool on)
{
    Globals().SetKeyword(Graphics::Keyword::GlobalAnisotropy, on);
}

void QualityController::SetAnisotropyStrength(float strength)
{
    Globals().SetFloat(Graphics::Global::AnisotropyStrength, strength);
    Log::Info(u"Set anisotropy strength to %1"_s.arg(strength));
}

void QualityController::SetDetectionTime(float seconds)
{
    m_detectionTime = seconds;
    Log::Info(u"Set autodetect time to %1"_s.arg(seconds));
}

void QualityController::SetCameraOn(bool on)
{
    m_testScene = on ? std::make_unique<QualityTestScene>() : nullptr;
}

bool QualityController::AutodetectQuality()
{
    if (m_autodetectRoutine.IsRunning())
        return false;
    m_autodetectRoutine = StartRoutine(Autodetect());
    return true;
}

Routine QualityController::Autodetect()
{
    emit AutodetectStarted();
    SetCameraOn(true);
    // With the default of one second a level settles for 0.7 seconds and is read for 0.3, so the
    // five levels take about five seconds.
    const float delay = m_detectionTime * SettlingShare;
    const float read = m_detectionTime - delay;

    // Insane is not measured, so a measurement cannot choose it.
    static constexpr std::array Tested{Quality::Ultra, Quality::High, Quality::Medium, Quality::Low, Quality::VeryLow};
    FramesPerSecond measured;
    for (const Quality quality : Tested) {
        SetCurrentQuality(quality);
        Log::Info(u"Waiting for fps to normalize for %1 seconds (%2)"_s.arg(delay).arg(ToString(quality)));
        co_await Seconds{delay};
        co_await Seconds{read};
        // Averages over the reading time alone, which leaves out samples from the settling time
        // and the level before.
        measured[quality] = FramerateRecorder::Instance().GetAverageFps(read, true);
    }
    SetCameraOn(false);

    const Quality result = ChooseQuality(measured, FramerateRecorder::GetMaximumFps());
    // Sent before the result is set: receivers still find the last tested level, VeryLow, as the
    // current one.
    emit OnAutodetectFinished(result, measured);
    SetCurrentQuality(result);
    m_autodetectDone = true;
}

Quality QualityController::ChooseQuality(const FramesPerSecond& measured, int targetFrameRate)
{
    // For a target of 60 a level must exceed 48, or 24 once the scope is widened.
    const float threshold = FpsThreshold * static_cast<float>(targetFrameRate);
    std::vector<Quality> passing = Passing(measured, threshold);
    if (passing.empty()) {
        passing = Passing(measured, threshold / 2);
        if (auto* screen = Utilities::DevelopmentBuildErrorScreen::Find())
            screen->ShowMessage(u"Warning: no quality met threshold, widening scope"_s, LogLevel::Log);
    }
    // If High, Medium, Low and VeryLow pass, the last in the list, High, is chosen. A single
    // passing level is not trusted, and gives VeryLow.
    return passing.size() >= 2 ? passing.back() : Quality::VeryLow;
}

} // namespace Helvard::Controllers
