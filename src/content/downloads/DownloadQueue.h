#pragma once

#include "content/downloads/DownloadTask.h"
#include "content/downloads/SpeedEstimate.h"
#include "platform/core/ControllerBehaviour.h"

#include <deque>
#include <vector>

namespace Helvard::Content {

/// The download half of `AssetDownloadManager`. It fetches packages one at a time, and only while the content host
/// answers. After a failure it pings the host until that is back, then goes on with the packages not yet tried, and
/// fetches the one that failed again after them, unless the content store holds that package back for a while: then
/// it waits for it at the end.
///
/// A batch lasts from the first task added to an empty queue until every task is done. Sizes are megabytes.
class DownloadQueue : public Controller {
    Q_OBJECT

public:
    /// Starts the queue's routines; they last as long as it does.
    void Initialize() override;

    /// Whether the last check found everything cached, or a batch has been finished since.
    bool CacheUpToDate() const { return m_cacheUpToDate; }
    /// Of the running batch; 0 between batches.
    float TotalDownloadSize() const { return m_totalDownloadSize; }
    float DownloadSizeLeft() const { return m_downloadSizeLeft; }
    float DownloadSizeCompleted() const { return m_totalDownloadSize - m_downloadSizeLeft; }
    /// In megabytes a second, over one-second samples of which the newer weigh more. 0 from a failed download until
    /// the next one begins, as there is no time left to tell.
    float AverageSpeed() const { return m_heldUp ? 0 : m_averageSpeed; }
    bool ConnectionAvailableToCDN() const { return m_connectionAvailableToCdn; }
    /// While the content host does not answer, from a failed download until the next one begins, and while all that
    /// is left is held back.
    bool IsHeldUp() const { return m_heldUp || !m_connectionAvailableToCdn; }
    /// Whether something is left that the content store holds back, as it came as something else.
    bool WaitsToRetry() const;
    /// Whether the last package that failed could not be stored for want of room on the device.
    static bool LacksSpace();
    /// The seconds that the last batch took. Not kept in `Production`.
    float LastDownloadTime() const { return m_lastDownloadTime; }

    /// Queues the tasks, and marks the cache as up to date when the queue next empties.
    void AddAssetsToDownloadSet(const std::vector<DownloadTask>& tasks);
    /// False when its package is in the queue already.
    bool AddAssetToDownloadSet(const DownloadTask& task);
    /// Holds the queue until the next ping succeeds.
    void DisableConnection() { m_connectionAvailableToCdn = false; }

    /// For developers: drives the download indicators without downloading anything.
    void SimulateDownloads();
    void SimulateConnectionError();

signals:
    /// A batch has begun, or a download begins after an error.
    void OnDownloadsStarted();
    void OnDownloadsFinished();
    /// A download has failed, or the batch stands still because all that is left is held back.
    void OnDownloadError();

protected:
    DownloadQueue();

    void SetCacheUpToDate(bool upToDate);
    /// Starts fetching the catalogue of the mode in force.
    static void UpdateCatalogue();

private:
    Routine DownloadPackages();
    Routine Download(DownloadTask& task);
    static bool MayStart(const DownloadTask& task);
    /// All that is left is held back.
    void StandStill();
    void FinishQueue();
    void OnBatchFinished(double queuedAt);
    Routine UpdateSizeLeft();
    Routine EvaluateSpeed();
    Routine CheckLiveness();
    void OnConnectionEstablished();
    Routine Simulate();

    /// A deque, because tasks are added while the download routine holds one.
    std::deque<DownloadTask> m_currentDownloads;
    SpeedEstimate m_speed;
    float m_totalDownloadSize = 0;
    float m_downloadSizeLeft = 0;
    float m_averageSpeed = 0;
    float m_lastDownloadTime = 0;
    bool m_cacheUpToDate = false;
    bool m_connectionAvailableToCdn = false;
    bool m_heldUp = false;
    bool m_testing = false;
    RoutineHandle m_downloading;
    RoutineHandle m_simulation;
};

} // namespace Helvard::Content
