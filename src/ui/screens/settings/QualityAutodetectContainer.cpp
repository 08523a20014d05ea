/*
 * Runs a quality measurement from prompt to result. StartDetection swaps the start prompt for the
 * loading panel and hooks ShowResultPrompt to the controller, which does the measuring. The
 * results prompt then takes the panel's place, and Confirm closes both prompts. The detection time
 * is not stored here but read from the controller.
 */
#include "ui/screens/settings/QualityAutodetectContainer.h"

#include "platform/core/Failure.h"
#include "platform/core/Guard.h"

namespace Helvard::UI {

using Controllers::QualityController;

void QualityAutodetectContainer::OnCreate()
{
    using Prompt = GenericConfirmationPrompt;
    const Prompt* start = &Require(m_startPrompt, "start prompt");
    const Prompt* results = &Require(m_resultsPrompt, "results prompt");
    Connect(start, &Prompt::OnOption1Pressed, this, &QualityAutodetectContainer::StartDetection);
    Connect(start, &Prompt::OnOption2Pressed, this, &QualityAutodetectContainer::Confirm);
    Connect(results, &Prompt::OnOption1Pressed, this, &QualityAutodetectContainer::Confirm);
    Require(m_loadingPanel, "loading panel").setVisible(false);
}

float QualityAutodetectContainer::DetectionTime()
{
    // The time can be asked for while there is no controller; the answer is then 0.
    const QualityController* quality = QualityController::Find();
    return quality ? quality->DetectionTime() : 0;
}

QString QualityAutodetectContainer::SliderText()
{
    // Two decimals, so 1.5 becomes "1.50 seconds".
    return u"%1 seconds"_s.arg(DetectionTime(), 0, 'f', 2);
}

void QualityAutodetectContainer::OnDetectionSliderChange(float value)
{
    QualityController::Instance().SetDetectionTime(value);
    emit detectionTimeChanged();
}

void QualityAutodetectContainer::StartDetection()
{
    emit OnAutoDetectStart();
    m_startPrompt->HidePrompt();
    m_loadingPanel->setVisible(true);

    QualityController& quality = QualityController::Instance();
    // Drops the hook of a run that has not finished; otherwise one result would be handled twice.
    // On the first run the connection is still empty, and dropping it does nothing.
    disconnect(m_finishedHook);
    // Hooked up before the measuring starts, so that its end cannot be missed.
    m_finishedHook = Connect(&quality, &QualityController::OnAutodetectFinished, this,
                             &QualityAutodetectContainer::ShowResultPrompt);
    quality.AutodetectQuality();
}

void QualityAutodetectContainer::ShowResultPrompt(Controllers::Quality result,
                                                  const QualityController::FramesPerSecond& measured)
{
    QStringList levels;
    // In the order in which they were measured, the highest first.
    for (const auto& [quality, fps] : measured)
        levels.prepend(u"%1: %2"_s.arg(ToString(quality)).arg(fps, 0, 'f', 2));
    m_resultText = u"Quality autodetection results: \nTarget quality: %1 \n \nLevels: \n%2"_s.arg(ToString(result),
                                                                                                  levels.join(u'\n'));
    emit resultTextChanged();

    m_resultsPrompt->ShowPrompt();
    m_loadingPanel->setVisible(false);
    // Unhooked, so that a run started elsewhere does not open this prompt.
    disconnect(m_finishedHook);
}

// Serves both prompts, so it hides both, whichever was open.
void QualityAutodetectContainer::Confirm()
{
    emit OnResultsConfirm();
    m_startPrompt->HidePrompt();
    m_resultsPrompt->HidePrompt();
    Log::Info(u"Confirmed results"_s);
}

} // namespace Helvard::UI
