/*
 * Feeds the download bars and progress texts by polling the download state in coroutines.
 * RefreshFill and RefreshText loop without an end, so each indicator hands out one or both as its
 * update routine, and they last until that routine is stopped. For the page-end and general
 * indicators, the mode on showing depends on the amount left first and on the manager's held-up
 * state second.
 */
#include "ui/toolkit/downloads/DownloadIndicators.h"

#include "content/downloads/AssetDownloadManager.h"

namespace Helvard::UI {

namespace {

using Controllers::AssetDownloadManager;
using Indicator = BaseDownloadIndicator;

bool HasTotal()
{
    return Indicator::TotalMegabytes() > 0;
}

Indicator::MessageMode ModeOfContentHost(bool anythingLeft)
{
    using enum Indicator::MessageMode;
    // Nothing left wins over held up, so a stalled manager without work shows no error.
    return !anythingLeft ? Hidden : AssetDownloadManager::Instance().IsHeldUp() ? Error : Downloading;
}

Routine RefreshFill(DownloadIndicatorFill* fill)
{
    while (true) {
        // Waits in each round, not just the first, because a total that has gone back to 0 would
        // be the divisor below.
        co_await Until(HasTotal);
        const auto total = static_cast<float>(Indicator::TotalMegabytes());
        // With 10 MB in total and 3 left this sets 0.7.
        fill->SetProgress((total - static_cast<float>(Indicator::MegabytesLeft())) / total);
        co_await Seconds(0.1);
    }
}

Routine RefreshText(DownloadIndicatorTextDescription* text)
{
    while (true) {
        co_await Until(HasTotal);
        text->SetValues(Indicator::MegabytesLeft(), Indicator::TotalMegabytes(),
                        AssetDownloadManager::Instance().AverageSpeed());
        co_await Seconds(1);
    }
}

} // namespace

void PageEndDownloadIndicator::OnDownloadsStarted()
{
    BaseDownloadIndicator::OnDownloadsStarted();
    m_indicator->Reset();
}

Indicator::MessageMode PageEndDownloadIndicator::ModeOnShow() const
{
    return ModeOfContentHost(AssetDownloadManager::Instance().DownloadSizeLeft() > 0);
}

Routine PageEndDownloadIndicator::DownloadProgressUpdateRoutine()
{
    // Has to start first: RefreshFill never returns, so nothing after the co_await would run.
    StartRoutine(RefreshText(m_progressTooltip));
    co_await RefreshFill(m_indicator);
}

void GeneralDownloadIndicator::Initialize()
{
    BaseDownloadIndicator::Initialize();
    SetMessageMode(MessageMode::Hidden);
}

void GeneralDownloadIndicator::OnDownloadsStarted()
{
    BaseDownloadIndicator::OnDownloadsStarted();
    m_indicator->Reset();
}

void GeneralDownloadIndicator::OnDownloadsFinished()
{
    BaseDownloadIndicator::OnDownloadsFinished();
    // Ends a fade still running from earlier downloads, which would go on lowering the opacity set
    // next.
    m_fadeOut.Stop();
    m_successIcon->setOpacity(1);
    if (isVisible() && m_fadeOutOnSuccess)
        m_fadeOut = StartRoutine(FadeOutSuccess());
}

Indicator::MessageMode GeneralDownloadIndicator::ModeOnShow() const
{
    return ModeOfContentHost(MegabytesLeft() > 0);
}

Routine GeneralDownloadIndicator::DownloadProgressUpdateRoutine()
{
    return RefreshFill(m_indicator);
}

void GeneralDownloadIndicator::OnShow()
{
    BaseDownloadIndicator::OnShow();
    m_indicator->SkipTo(CurrentProgress());
}

Routine GeneralDownloadIndicator::FadeOutSuccess()
{
    constexpr float FadeOutDelay = 3;
    constexpr float FadeOutTime = 0.5f;
    co_await Seconds(FadeOutDelay);
    Log::Info(u"Fading out success image"_s);
    // At 60 frames a second a step is 1/60 / 0.5, about 0.033, so the fade takes some 30 frames.
    for (float phase = 0; phase < 1; phase += FrameLoop::Instance().UnscaledDeltaTime() / FadeOutTime) {
        m_successIcon->setOpacity(1 - m_succesFadeOutCurve.valueForProgress(phase));
        co_await NextFrame{};
    }
    // The loop leaves before phase 1 is drawn, so the icon could otherwise stay faintly visible.
    m_successIcon->setOpacity(0);
}

Routine TooltipOverlayDownloadIndicator::DownloadProgressUpdateRoutine()
{
    return RefreshText(m_progressTooltip);
}

} // namespace Helvard::UI
