/*
 * Translates the state of the download manager into a message mode, and the mode into which
 * elements are visible. While the indicator is shown, the manager's signals change the mode; on
 * each show it is worked out afresh from the manager's current state. Subclasses can replace the
 * individual steps.
 */
#include "ui/toolkit/downloads/BaseDownloadIndicator.h"

#include "app/services/OverlayController.h"
#include "content/downloads/AssetDownloadManager.h"

#include <cmath>

namespace Helvard::UI {

using Controllers::AssetDownloadManager;

int BaseDownloadIndicator::TotalMegabytes()
{
    // The roundings differ, so the figures need not add up: a total of 10.2 with 3.5 done and 6.7
    // left reads as 11, 3 and 6.
    return static_cast<int>(std::ceil(AssetDownloadManager::Instance().TotalDownloadSize()));
}

int BaseDownloadIndicator::MegabytesLeft()
{
    return static_cast<int>(std::floor(AssetDownloadManager::Instance().DownloadSizeLeft()));
}

int BaseDownloadIndicator::MegabytesDone()
{
    return static_cast<int>(std::floor(AssetDownloadManager::Instance().DownloadSizeCompleted()));
}

float BaseDownloadIndicator::CurrentProgress()
{
    const AssetDownloadManager& downloads = AssetDownloadManager::Instance();
    // The test avoids a division by zero before a total is known. 30 of 120 gives 0.25.
    return downloads.TotalDownloadSize() > 0 ? downloads.DownloadSizeCompleted() / downloads.TotalDownloadSize() : 0;
}

bool BaseDownloadIndicator::WaitsToRetry()
{
    return AssetDownloadManager::Instance().WaitsToRetry();
}

bool BaseDownloadIndicator::LacksSpace()
{
    return AssetDownloadManager::LacksSpace();
}

void BaseDownloadIndicator::Initialize()
{
    const AssetDownloadManager* downloads = &AssetDownloadManager::Instance();
    Connect(downloads, &AssetDownloadManager::OnDownloadsStarted, this, &BaseDownloadIndicator::OnDownloadsStarted);
    Connect(downloads, &AssetDownloadManager::OnDownloadsFinished, this, &BaseDownloadIndicator::OnDownloadsFinished);
    Connect(downloads, &AssetDownloadManager::OnDownloadError, this, &BaseDownloadIndicator::OnDownloadError);
}

void BaseDownloadIndicator::SetMessageMode(MessageMode mode)
{
    m_mode = mode;
    // An element in several lists is visited more than once, but each visit tests all three lists
    // and gives the same answer. `Hidden` matches none of them, so everything disappears.
    for (QQuickItem* element : m_progressElements + m_errorElements + m_successElements) {
        element->setVisible((mode == MessageMode::Downloading && m_progressElements.contains(element)) ||
                            (mode == MessageMode::Error && m_errorElements.contains(element)) ||
                            (mode == MessageMode::Finished && m_successElements.contains(element)));
    }
    // Sent even when the mode stays the same, because `waitsToRetry` and `lacksSpace` are
    // announced by this signal too and may have changed between two errors.
    emit modeChanged();
}

void BaseDownloadIndicator::OnInfoPressed() const
{
    Log::Info(u"Download info pressed"_s);
    Controllers::OverlayController::Instance().ToggleOverlay(Controllers::OverlayType::DownloadTooltip, true);
}

void BaseDownloadIndicator::OnDownloadsStarted()
{
    // A signal that arrives while the indicator is hidden can be ignored, as `OnShow` works out
    // the mode again.
    if (!isVisible())
        return;
    SetMessageMode(MessageMode::Downloading);
    Log::Info(u"Setting download indicators to download started"_s);
}

void BaseDownloadIndicator::OnDownloadsFinished()
{
    if (isVisible())
        SetMessageMode(MessageMode::Finished);
}

void BaseDownloadIndicator::OnDownloadError()
{
    if (isVisible())
        SetMessageMode(MessageMode::Error);
}

BaseDownloadIndicator::MessageMode BaseDownloadIndicator::ModeOnShow() const
{
    const AssetDownloadManager& downloads = AssetDownloadManager::Instance();
    // This comes first, so that finished content is shown as finished even without a connection.
    if (downloads.DownloadSizeLeft() <= 0)
        return MessageMode::Finished;
    // The packages come from the content host, which may answer while the back end does not, and the other way round.
    const bool goesOn = downloads.ConnectionAvailableToCDN() && !downloads.IsHeldUp();
    return goesOn ? MessageMode::Downloading : MessageMode::Error;
}

Routine BaseDownloadIndicator::DownloadProgressUpdateRoutine()
{
    // The base version ends at once; it is there for subclasses to override.
    co_return;
}

void BaseDownloadIndicator::OnShow()
{
    StartRoutine(DownloadProgressUpdateRoutine());
    // Goes through the virtual `ModeOnShow` and `SetMessageMode`, so a subclass can change the
    // choice or add to its effect.
    SetMessageMode(ModeOnShow());
}

} // namespace Helvard::UI
