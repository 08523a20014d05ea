/*
 * Runs the queue as four endless routines that meet only in the members they share.
 * `DownloadPackages` fetches one task after another; a failure clears the connection flag, which
 * pauses it and wakes `CheckLiveness`, whose first successful ping sets the flag again. Meanwhile
 * `UpdateSizeLeft` sums up what is left once a frame, and `EvaluateSpeed` turns the drop of that
 * sum into speed samples. Tasks stay in the list when they are done and leave it together, when
 * `FinishQueue` ends the batch.
 */
#include "content/downloads/DownloadQueue.h"

#include "app/services/ToastController.h"
#include "network/api/StatusRequests.h"
#include "platform/packages/ContentStore.h"
#include "platform/packages/PackageDownload.h"

#include <algorithm>
#include <cmath>

namespace Helvard::Content {
namespace {

using Controllers::ToastController;
using Networking::ApiRequest;
using Packages::ContentStore;

constexpr double PingFrequencySeconds = 5;
constexpr float TestDownloadSize = 500;
constexpr float TestDownloadSpeed = 1;

} // namespace

// The newest sample is weighed at time 1 and so counts in full, while the weights of old ones go
// down towards 0.05.
DownloadQueue::DownloadQueue() : m_speed(Curve{{.time = 0, .value = 0.05f}, {.time = 1, .value = 1, .slope = 2}}) {}

void DownloadQueue::Initialize()
{
    // A second set of routines would fetch from the same list and take speed samples twice.
    if (m_downloading.IsRunning())
        return;
    m_downloading = StartRoutine(DownloadPackages());
    StartRoutine(UpdateSizeLeft());
    StartRoutine(EvaluateSpeed());
    StartRoutine(CheckLiveness());
}

void DownloadQueue::SetCacheUpToDate(bool upToDate)
{
    m_cacheUpToDate = upToDate;
    Log::Info(u"Set cache status "_s + (upToDate ? u"True"_s : u"False"_s));
}

void DownloadQueue::UpdateCatalogue()
{
    ContentStore::Instance().UpdateCatalogue(Networking::CDNAddresses::GetContentUrl(ApiRequest::Mode()));
}

void DownloadQueue::AddAssetsToDownloadSet(const std::vector<DownloadTask>& tasks)
{
    const double queuedAt = FrameLoop::Instance().Time();
    // Single-shot, because each call connects anew: a lasting connection would run again for later
    // batches, with an outdated start time.
    Connect(
        this, &DownloadQueue::OnDownloadsFinished, this, [this, queuedAt] { OnBatchFinished(queuedAt); },
        Qt::SingleShotConnection);

    int added = 0;
    for (const DownloadTask& task : tasks)
        added += AddAssetToDownloadSet(task) ? 1 : 0;
    Log::Info(u"Added %1 of %2 items to download queue"_s.arg(added).arg(tasks.size()));
}

bool DownloadQueue::AddAssetToDownloadSet(const DownloadTask& task)
{
    // Finished tasks are still in the list until the batch ends, so a package that this batch has
    // already fetched is refused too.
    if (std::ranges::find(m_currentDownloads, task.AssetKey(), &DownloadTask::AssetKey) != m_currentDownloads.end())
        return false;
    m_currentDownloads.push_back(task);
    m_totalDownloadSize += task.size;
    m_downloadSizeLeft += task.size;
    if (m_currentDownloads.size() == 1)
        emit OnDownloadsStarted();
    return true;
}

Routine DownloadQueue::DownloadPackages()
{
    for (;;) {
        co_await NextFrame{};
        // An empty list must not get past this point: `all_of` is true for an empty range, so
        // `FinishQueue` would announce the end of a batch in every idle frame.
        if (!m_connectionAvailableToCdn || m_currentDownloads.empty() || ContentStore::Instance().IsUpdatingCatalogue())
            continue;
        // One that has just failed goes after those not yet tried, which it must not hold up.
        auto next = std::ranges::find_if(m_currentDownloads,
                                         [](const DownloadTask& task) { return MayStart(task) && !task.aborted; });
        if (next == m_currentDownloads.end())
            next = std::ranges::find_if(m_currentDownloads, &DownloadQueue::MayStart);
        // Worked out before the wait, because tasks added during the download invalidate the
        // deque's iterators. The reference that `Download` holds stays valid.
        const bool started = next != m_currentDownloads.end();
        if (started)
            co_await Download(*next);
        if (std::ranges::all_of(m_currentDownloads, &DownloadTask::isDone))
            FinishQueue();
        else if (!started && !m_heldUp)
            StandStill();
    }
}

Routine DownloadQueue::Download(DownloadTask& task)
{
    Log::Info(u"Loading next: "_s + task.AssetKey());
    task.operation = ContentStore::Instance().Download(task.resource);
    task.aborted = false;
    // Only the first attempt after an error announces a new start; the exchange resets the flag in
    // the same step.
    if (std::exchange(m_heldUp, false))
        emit OnDownloadsStarted();
    co_await Until([&] { return task.operation->IsDone(); });

    // Without an operation, `SizeLeft` goes by `isDone` again. A 10 MB package that fails at 40%
    // thus goes from 6 MB left back to 10.
    const auto operation = std::exchange(task.operation, nullptr);
    task.isDone = operation->Succeeded();
    if (task.isDone)
        co_return;
    task.aborted = true;
    // Any failure counts as a lost connection, whatever its cause, so nothing else starts until a
    // ping has succeeded.
    m_connectionAvailableToCdn = false;
    m_heldUp = true;
    emit OnDownloadError();
    Log::Warning(u"Failed to download "_s + task.Url());
    Log::Info(operation->Error());
}

// Unlike a failed download, this leaves the connection flag alone, so no ping follows.
// `DownloadPackages` keeps looking each frame and goes on as soon as the store releases a package.
void DownloadQueue::StandStill()
{
    m_heldUp = true;
    Log::Warning(u"The download queue waits for the packages that are held back"_s);
    emit OnDownloadError();
}

bool DownloadQueue::WaitsToRetry() const
{
    return std::ranges::any_of(m_currentDownloads, [](const DownloadTask& task) {
        return !task.isDone && ContentStore::Instance().IsHeldBack(task.resource);
    });
}

bool DownloadQueue::LacksSpace()
{
    return ContentStore::Instance().LacksSpace();
}

bool DownloadQueue::MayStart(const DownloadTask& task)
{
    return !task.isDone && !ContentStore::Instance().IsHeldBack(task.resource);
}

void DownloadQueue::FinishQueue()
{
    Log::Info(u"Finished download queue"_s);
    // Sent before the reset, so that directly connected listeners can still read the total size of
    // the batch.
    emit OnDownloadsFinished();
    m_totalDownloadSize = 0;
    // Otherwise the speeds of this batch would weigh on the average of the next.
    m_speed.Clear();
    m_currentDownloads.clear();
}

void DownloadQueue::OnBatchFinished(double queuedAt)
{
    SetCacheUpToDate(true);
    m_downloadSizeLeft = 0;
    Log::Info(u"Bundle downloads finished"_s);
    if (ApiRequest::Mode() != Networking::ApiRequestMode::Production) {
        m_lastDownloadTime = static_cast<float>(FrameLoop::Instance().Time() - queuedAt);
        ToastController::Instance().ShowToast(MessageId::DownloadsFinished);
    }
}

Routine DownloadQueue::UpdateSizeLeft()
{
    for (;;) {
        // During a simulation `Simulate` alone sets the size left; a sum over the real tasks would
        // overwrite it.
        if (m_totalDownloadSize > 0 && !m_simulation.IsRunning()) {
            m_downloadSizeLeft = 0;
            for (const DownloadTask& task : m_currentDownloads)
                m_downloadSizeLeft += task.SizeLeft();
        }
        co_await NextFrame{};
    }
}

Routine DownloadQueue::EvaluateSpeed()
{
    for (;;) {
        // A sample is the drop within one second: from 120 MB to 117.5 MB gives 2.5. A second in
        // which the size stays the same or grows, as when tasks are added or an attempt fails,
        // gives no sample.
        const float lastSpeedSizeLeft = m_downloadSizeLeft;
        co_await Seconds(1);
        if (m_testing)
            m_speed.AddSample(TestDownloadSpeed);
        else if (!m_currentDownloads.empty() && lastSpeedSizeLeft > m_downloadSizeLeft)
            m_speed.AddSample(lastSpeedSizeLeft - m_downloadSizeLeft);
        m_averageSpeed = m_speed.Average();
    }
}

Routine DownloadQueue::CheckLiveness()
{
    Networking::CdnConnectionRequest ping;
    for (;;) {
        // The flag starts out false, so the first ping goes out at once, and no download begins
        // before one has succeeded.
        co_await Until([&] { return !m_connectionAvailableToCdn; });
        Log::Info(u"Pinging API...%1: %2"_s.arg(ToString(ApiRequest::Mode()), ping.Uri()));
        co_await ping.SendApiRequest();
        if (ping.Success())
            OnConnectionEstablished();
        else
            Log::Warning(u"No response "_s + ping.Response().error);
        // This pause follows a success too, so a connection lost again within it is pinged only
        // when it is over.
        co_await Seconds(PingFrequencySeconds);
        co_await NextFrame{};
    }
}

void DownloadQueue::OnConnectionEstablished()
{
    // A download also fails when its package has been published anew, and then only a new catalogue helps.
    if (ContentStore::Instance().CatalogueUpdateFailed() ||
        std::ranges::any_of(m_currentDownloads, &DownloadTask::aborted))
        UpdateCatalogue();

    // `DownloadPackages` also waits while the store updates its catalogue, so setting the flag
    // does not start a retry in the middle of an update.
    m_connectionAvailableToCdn = true;
    Log::Info(u"Re-established connection to backend"_s);
    // What is held back keeps the indicators on the error until it begins again.
    if (m_downloadSizeLeft > 0 && std::ranges::any_of(m_currentDownloads, &DownloadQueue::MayStart)) {
        // Cleared here along with the signal, or `Download` would send the same signal again for
        // the next package.
        m_heldUp = false;
        emit OnDownloadsStarted();
    }
}

void DownloadQueue::SimulateDownloads()
{
    Log::Info(u"Simulating download"_s);
    m_testing = true;
    m_totalDownloadSize = m_downloadSizeLeft = TestDownloadSize;
    // Two simulations at once would both write the size left.
    m_simulation.Stop();
    m_simulation = StartRoutine(Simulate());
}

Routine DownloadQueue::Simulate()
{
    constexpr float StepSeconds = 0.1f;
    emit OnDownloadsStarted();
    // The exact remainder is kept apart from the rounded size. Taking 0.1 from the rounded 500
    // would give 499.9, which rounds up to 500 again, and the loop would never end.
    for (float remainder = TestDownloadSize; m_downloadSizeLeft > 0;) {
        co_await Seconds(StepSeconds);
        remainder -= TestDownloadSpeed * StepSeconds;
        m_downloadSizeLeft = std::max(0.0f, std::ceil(remainder));
    }
    emit OnDownloadsFinished();
    Log::Info(u"Download simulation finished"_s);
}

// Only the indicators are affected: the connection flag and the tasks stay as they are, so real
// downloads go on.
void DownloadQueue::SimulateConnectionError()
{
    m_simulation.Stop();
    ToastController::Instance().ShowToast(MessageId::NetworkError);
    emit OnDownloadError();
    m_speed.Clear();
    m_testing = false;
}

} // namespace Helvard::Content
