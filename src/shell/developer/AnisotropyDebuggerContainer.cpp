/*
 * Drives a developer panel that writes the sample count and strength of the anisotropy effect into
 * the shaders' global values. `OnCreate` connects the toggles and sets the starting values, or
 * deactivates the panel outside a development setup. Sliders, presets and the automatic adjustment
 * all meet in `SetSamples`, which keeps slider and shader together. Two coroutines work over many
 * frames: one slides the panel, the other compares the frame rate with its target and moves the
 * samples by single steps.
 */
#include "shell/developer/AnisotropyDebuggerContainer.h"

#include "app/AppController.h"
#include "app/diagnostics/FramerateRecorder.h"
#include "app/diagnostics/QualityController.h"
#include "platform/core/Failure.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "shell/developer/MeshVisibilityDebugger.h"

#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>

namespace Helvard::UI {
namespace {

using Controllers::FramerateRecorder;
using Controllers::QualityController;

constexpr float SlideSeconds = 0.25f;
constexpr double SecondsBetweenAdjustments = 0.5;
// Longer than the pause between adjustments, so the average smooths over several of them and one
// slow frame weighs little.
constexpr float AveragedSeconds = 2;

struct SamplesPreset {
    int samples;
    QStringView name;
};

constexpr std::array SamplesPresets{SamplesPreset{8, u"low"}, SamplesPreset{16, u"med"}, SamplesPreset{32, u"high"},
                                    SamplesPreset{64, u"very high"}};

Graphics::ShaderValues& Globals()
{
    return Graphics::Stage::Instance().World().Globals();
}

} // namespace

void AnisotropyDebuggerContainer::OnCreate()
{
    if (!AppController::Instance().DevelopmentSetup()) {
        Log::Info(u"Disabling anisotropy controller because build is not debug build"_s);
        return SetActive(false);
    }
    Connect(&Require(m_effectToggle, "toggle"), &PlainToggle::valueChanged, this,
            &AnisotropyDebuggerContainer::SetEffect);
    Connect(&Require(m_dynamicToggle, "toggle"), &PlainToggle::valueChanged, this,
            &AnisotropyDebuggerContainer::SetDynamicAdjustment);
    // Set after the connections, so that a change of the toggle reaches `SetEffect`.
    m_effectToggle->SetIsOn(true);
    SetStrength(1);
    SetSamples(SamplesPresets.front().samples);
}

void AnisotropyDebuggerContainer::OnShow()
{
    // The effect can also be switched elsewhere, so the toggle takes over the current setting
    // whenever the panel is shown.
    m_effectToggle->SetIsOn(QualityController::Instance().Anisotropy());
}

void AnisotropyDebuggerContainer::ToggleVisibility()
{
    // `Slide` reads `m_open` in every frame. Flipping it halfway would make the panel jump, for
    // example from 0.3 to 0.7.
    if (m_slideRoutine.IsRunning())
        return;
    m_open = !m_open;
    Log::Info(u"Starting container animation to "_s + (m_open ? u"True"_s : u"False"_s));
    m_slideRoutine = StartRoutine(Slide());
}

void AnisotropyDebuggerContainer::OpenMeshInspector()
{
    DevelopmentUtilities::MeshVisibilityDebugger::Show();
    ToggleVisibility();
}

void AnisotropyDebuggerContainer::SetSamples(qreal samples)
{
    Require(m_samplesSlider, "slider").setProperty("value", samples);
    // The slider keeps the fraction and only the shader gets the rounded count: 8.3 stays 8.3 on
    // the slider and becomes 9 here.
    Globals().SetFloat(Graphics::Global::AnisotropySamples, static_cast<float>(std::ceil(samples)));
}

void AnisotropyDebuggerContainer::SetStrength(float strength)
{
    Require(m_strengthSlider, "slider").setProperty("value", strength);
    Globals().SetFloat(Graphics::Global::AnisotropyStrength, strength);
}

void AnisotropyDebuggerContainer::ApplySamplesPreset(int preset)
{
    // `at` throws `std::out_of_range` for an index outside 0 to 3, and also for a negative one,
    // which the cast turns into a huge number. Preset 2 gives 32 samples, "high".
    const auto& [samples, name] = SamplesPresets.at(static_cast<std::size_t>(preset));
    SetSamples(samples);
    Log::Info(u"Changed anisotropy to %1 quality"_s.arg(name));
}

void AnisotropyDebuggerContainer::SetEffect(bool on)
{
    // The automatic adjustment makes no sense without the effect. It is switched off through its
    // toggle, so that the panel shows it too.
    if (!on)
        m_dynamicToggle->SetIsOn(false);
    QualityController::ToggleAnisotropyEffect(on);
}

void AnisotropyDebuggerContainer::SetDynamicAdjustment(bool on)
{
    // Stopping first keeps a repeated "on" from leaving two routines that both change the samples.
    m_adjustmentRoutine.Stop();
    if (on)
        m_adjustmentRoutine = StartRoutine(AdjustDynamically());
}

Routine AnisotropyDebuggerContainer::Slide()
{
    for (float progress = 0; progress < 1;) {
        co_await NextFrame{};
        // Progress follows time, not frames: at 60 frames a second each adds about 0.067, so the
        // slide takes some 15 frames. A single frame longer than 0.25 seconds completes it at
        // once.
        progress += FrameLoop::Instance().DeltaTime() / SlideSeconds;
        // An easing curve may overshoot its ends, but `slide` has to stay between 0 and 1. Closing
        // plays the same curve mirrored.
        const qreal eased = std::clamp(m_slideCurve.valueForProgress(progress), 0.0, 1.0);
        m_slide = m_open ? eased : 1 - eased;
        emit slideChanged();
    }
}

Routine AnisotropyDebuggerContainer::AdjustDynamically()
{
    // Read once, so a later change of the maximum counts only after the adjustment is switched off
    // and on again.
    const int target = FramerateRecorder::GetMaximumFps();
    Log::Info(u"Starting dynamic adjustment, screen refresh rate: %1 fps cap: %2 final target %2"_s
                  .arg(window()->screen()->refreshRate())
                  .arg(target));
    // Has no end of its own; `SetDynamicAdjustment` stops it through the handle.
    while (true) {
        co_await Seconds{SecondsBetweenAdjustments};
        AdjustSamples(FramerateRecorder::Instance().GetAverageFps(AveragedSeconds) / static_cast<float>(target));
    }
}

void AnisotropyDebuggerContainer::AdjustSamples(float frameRateRatio)
{
    const auto slider = [this](const char* name) { return m_samplesSlider->property(name).toReal(); };
    const qreal samples = slider("value");
    // Between the two extents nothing changes, which keeps the samples from swinging to and fro.
    // With extents of 0.8 and 0.95 and a target of 60, 45 frames a second give 0.75 and 16 samples
    // become 15; 50 give 0.83 and leave them; 59 give 0.98 and make them 17.
    if (frameRateRatio < m_adjustmentExtents.x() && samples > slider("from")) {
        SetSamples(std::floor(samples) - 1);
        Log::Info(u"Decreased quality for anisotropy"_s);
    } else if (frameRateRatio > m_adjustmentExtents.y() && samples < slider("to")) {
        SetSamples(std::floor(samples) + 1);
        Log::Info(u"Increased quality for anisotropy"_s);
    }
}

} // namespace Helvard::UI
