#pragma once

#include "content/downloads/DownloadQueue.h"
#include "data/Forward.h"
#include "platform/packages/ContentError.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace Helvard::Controllers {

/// Keeps the device's cache of content packages complete for the products that are loaded: it checks which packages
/// are missing and queues them. Build it after the `Packages::ContentStore`.
class AssetDownloadManager final : public Content::DownloadQueue, public SoleInstance<AssetDownloadManager> {
    Q_OBJECT

public:
    using TasksFound = std::function<void(const std::vector<Content::DownloadTask>&)>;

    /// Points the content store at the content host of the mode in force, and starts the queue. When it is repeated,
    /// the routines and hooks of the first time stay. Reads the section "downloads" of the settings.
    void Initialize() override;

    /// Checks the files of the data store's products, and queues the packages that are missing.
    void StartAssetUpdate();
    void StartAssetUpdate(const std::vector<Data::ProductPtr>& products);
    /// `contentPaths` are content keys without their prefix. An empty list does nothing.
    void StartAssetUpdate(const QStringList& contentPaths);
    /// The check alone: `callback` gets one task for each missing package.
    Routine FindMissingAssets(QStringList contentPaths, TasksFound callback);
    Routine FindMissingAssets(std::vector<Data::ProductPtr> products, TasksFound callback);
    /// Until then `CacheUpToDate` is false for want of knowing.
    bool CheckWasStarted() const { return m_checkWasStarted; }
    /// From the start of a check until it has handed its packages to the queue.
    bool IsChecking() const { return m_checksRunning > 0; }

    /// Waits until the package of a whole content key is on the device, or has failed to arrive.
    static Routine DownloadAsset(QString key);
    /// Waits until the packages of the models that the design shows are on the device, or have failed to arrive, and
    /// for nothing else that is queued; what has failed is told with the network-error toast. A design whose car cannot
    /// be worked out waits for nothing: its build says why.
    static Routine FetchDesignContent(Data::ProductPtr product, Data::DesignPtr design);

    /// Where a location is fetched from: a remote package from the content host of the mode in force.
    static QString ResolveZelvorCDNFunc(const Packages::ContentLocation& location);

signals:
    void OnCacheChecked(bool allCached);
    /// An operation of the content store has failed. Without a listener, that is logged as an error.
    void OnResourceException(const Helvard::Packages::ContentError& error);

private:
    Routine FindCachedAssets(QStringList keys, QStringList& missing);
    void QueueMissingPackages(const std::vector<Content::DownloadTask>& tasks);
    void ForwardError(const Packages::ContentError& error);
    static Routine FetchInto(QString key, std::shared_ptr<std::deque<bool>> fetched, std::size_t index);

    QMetaObject::Connection m_errorHook;
    bool m_checkWasStarted = false;
    int m_checksRunning = 0;
};

} // namespace Helvard::Controllers
