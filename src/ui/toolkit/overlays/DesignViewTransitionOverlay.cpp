/*
 * Shows download progress while the overlay is up, and chooses between a loading tip, an error tip
 * and no message. Showing it places the bar, starts two polling routines and picks the first mode
 * from what is left and how fast it comes. After that, a download error switches to the error
 * mode, and the text routine switches back once data flows again. Both routines read their figures
 * from the shared `AssetDownloadManager`.
 */
#include "ui/toolkit/overlays/DesignViewTransitionOverlay.h"

#include "app/services/OverlayController.h"
#include "content/downloads/AssetDownloadManager.h"

#include <cmath>
#include <utility>

namespace Helvard::UI {

namespace {

using Controllers::AssetDownloadManager;

bool HasTotal()
{
    return AssetDownloadManager::Instance().TotalDownloadSize() > 0;
}

} // namespace

void DesignViewTransitionOverlay::OnCreate()
{
    Connect(&AssetDownloadManager::Instance(), &AssetDownloadManager::OnDownloadError, this,
            [this] { SetMode(MessageMode::Error); });
}

void DesignViewTransitionOverlay::SetMode(MessageMode mode)
{
    // The bar and its text stay up in an error too, so the progress made so far remains visible.
    // The five items must be assigned from QML before the first call.
    const bool underWay = mode == MessageMode::Downloading || mode == MessageMode::Error;
    m_loadingBar->setVisible(underWay);
    m_loadingText->setVisible(underWay);
    m_errorTip->setVisible(mode == MessageMode::Error);
    m_loadingTip->setVisible(mode == MessageMode::Downloading);
    m_backButton->setVisible(mode != MessageMode::Hidden);
    RefreshErrorTip();
}

void DesignViewTransitionOverlay::RefreshErrorTip()
{
    const bool waitsToRetry = AssetDownloadManager::Instance().WaitsToRetry();
    const bool lacksSpace = AssetDownloadManager::LacksSpace();
    // Both exchanges have to run, so that both values are stored before the one signal they share
    // is raised. Folding the first into the condition after `||` would skip it whenever the other
    // value had changed.
    const bool changed = std::exchange(m_waitsToRetry, waitsToRetry) != waitsToRetry;
    if (std::exchange(m_lacksSpace, lacksSpace) != lacksSpace || changed)
        emit waitsToRetryChanged();
}

void DesignViewTransitionOverlay::OnShow()
{
    const AssetDownloadManager& downloads = AssetDownloadManager::Instance();
    if (HasTotal())
        m_loadingBar->SkipTo(BaseDownloadIndicator::CurrentProgress());
    StartRoutine(RefreshBar());
    StartRoutine(RefreshText());
    // With nothing left the message is hidden. With 30 left, an average speed of 0 opens as an
    // error and a speed of 2 as a download.
    if (downloads.DownloadSizeLeft() <= 0)
        SetMode(MessageMode::Hidden);
    else
        SetMode(downloads.AverageSpeed() > 0 ? MessageMode::Downloading : MessageMode::Error);
    OverlayOpened();
}

void DesignViewTransitionOverlay::OnHide()
{
    OverlayDismissed();
    // Hiding may not have come from the controller, so its switch is turned off here as well. The
    // controller is looked up with `Find` and may be absent.
    if (auto* overlays = Controllers::OverlayController::Find())
        overlays->ToggleOverlay(Controllers::OverlayType::DesignViewTransition, false);
}

Routine DesignViewTransitionOverlay::RefreshBar()
{
    while (true) {
        // Checked again on each pass, so the bar rests whenever the total is zero.
        co_await Until(HasTotal);
        m_loadingBar->SetProgress(BaseDownloadIndicator::CurrentProgress());
        co_await Seconds(0.1);
    }
}

Routine DesignViewTransitionOverlay::RefreshText()
{
    const AssetDownloadManager& downloads = AssetDownloadManager::Instance();
    while (true) {
        co_await Until(HasTotal);
        // Rounded up, so a remainder of 0.2 is passed as 1, and 0 appears only when nothing is
        // left.
        m_loadingText->SetValues(static_cast<int>(std::ceil(downloads.DownloadSizeLeft())),
                                 BaseDownloadIndicator::TotalMegabytes(), downloads.AverageSpeed());
        // Downloads that have come under way, or back, since the overlay opened are no longer an error.
        if (downloads.DownloadSizeLeft() > 0 && downloads.AverageSpeed() > 0 && downloads.ConnectionAvailableToCDN())
            SetMode(MessageMode::Downloading);
        // A connection that is back may leave only what came wrong.
        RefreshErrorTip();
        co_await Seconds(0.5);
    }
}

} // namespace Helvard::UI
