/*
 * Finds out which content packages the products need but the cache lacks, and queues them for
 * download. A check runs as routines: products become content paths, paths become keys, a
 * CacheSearch picks out the missing ones, and their locations in the catalogue are reduced to one
 * task per package for the callback. FetchDesignContent goes another way: it fetches the models of
 * one design directly and waits until the attempts are over. Initialize has to come first, since
 * it hooks up the store's errors, sets the location rewrite and starts a catalogue update.
 */
#include "content/downloads/AssetDownloadManager.h"

#include "app/services/ToastController.h"
#include "content/downloads/CacheSearch.h"
#include "content/downloads/RequiredFiles.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "network/CDNAddresses.h"
#include "network/api/ApiRequest.h"
#include "platform/core/Settings.h"
#include "platform/core/WaitForThreadedTask.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/ContentStore.h"
#include "scene/blueprint/BlueprintBuilder.h"

#include <QMetaMethod>

namespace Helvard::Controllers {
namespace {

using Content::DownloadTask;
using Packages::ContentLocation;
using Packages::ContentStore;

struct DownloadSettings {
    bool clearCacheOnStart = false;

    HELVARD_JSON_RECORD(DownloadSettings, clearCacheOnStart)
};

QString ContentUrl()
{
    return Networking::CDNAddresses::GetContentUrl(Networking::ApiRequest::Mode());
}

void ClearCache()
{
    if (ContentStore::Instance().ClearCache())
        Log::Info(u"Cleared asset bundle cache"_s);
    else
        Log::Error(u"Failed to clear asset cache"_s);
}

// Appends to the caller's `paths`, which must live until the routine ends; FindMissingAssets
// ensures that by awaiting it.
Routine ListContentPaths(std::vector<Data::ProductPtr> products, QStringList& paths)
{
    std::vector<QStringList> requiredFiles;
    for (const Data::ProductPtr& product : products) {
        requiredFiles.push_back(Content::FindRequiredFiles(*product));
        // One product per frame, so that a long product list does not hold up a single frame.
        co_await NextFrame{};
    }
    // The task works on `requiredFiles` and `paths` by reference, so nothing here may touch them
    // before the await below returns.
    WaitForThreadedTask joining([&] {
        const Networking::DirectoryTree tree = Content::GetAssetTreeForProducts(requiredFiles);
        for (const Networking::FileNode* file : tree.Flatten())
            paths.append(file->ContentKeyPath());
    });
    co_await joining;
}

/// Counts a check for as long as it runs, however it ends.
class CheckCount {
public:
    // Nested checks count separately: a check by products adds 1, and the check by paths that it
    // awaits adds another, so the count goes 0, 1, 2 and back to 0. Compare it with zero, not with
    // a number of requests.
    explicit CheckCount(int& count) : m_count(count) { ++m_count; }
    ~CheckCount() { --m_count; }
    Q_DISABLE_COPY_MOVE(CheckCount)

private:
    int& m_count;
};

/// One task for each package, in the order in which the locations name them.
std::vector<DownloadTask> GetUniqueBundlesForAssets(const std::vector<ContentLocation>& locations)
{
    OrderedMap<QString, DownloadTask> tasks;
    for (const ContentLocation& location : locations) {
        if (location.dependencies.empty()) {
            Log::Error(u"Could not find parent dependencies for "_s + location.primaryKey);
            continue;
        }
        // The first dependency is taken as the package that holds the asset. If two assets name
        // package P and a third names Q, the result is two tasks, P and then Q.
        const ContentLocation& package = location.dependencies.front();
        if (!tasks.Contains(package.primaryKey)) {
            const qint64 bytes = ContentStore::Instance().DownloadSize(location.primaryKey);
            tasks.TryAdd(package.primaryKey, {.resource = package, .size = Content::BytesToMegabytes(bytes)});
        }
    }
    return tasks.Values();
}

} // namespace

void AssetDownloadManager::Initialize()
{
    if (Settings::Instance().Section<DownloadSettings>("downloads").clearCacheOnStart)
        ClearCache();
    DownloadQueue::Initialize();

    ContentStore& store = ContentStore::Instance();
    // Initialize may run again; a second connection would forward each error twice.
    if (!m_errorHook)
        m_errorHook = Connect(&store, &ContentStore::OperationFailed, this, &AssetDownloadManager::ForwardError);
    // The error hook and the rewrite are in place before the catalogue update starts, so they
    // already apply while it runs.
    store.SetLocationRewrite(ResolveZelvorCDNFunc);
    Log::Info(ContentUrl());
    UpdateCatalogue();
}

void AssetDownloadManager::StartAssetUpdate()
{
    const auto& products = Data::DataStore::Instance().Products();
    if (products.empty())
        Log::Error(u"Tried to check asset updates for current selection but there were no products!"_s);
    else
        StartAssetUpdate(products);
}

void AssetDownloadManager::StartAssetUpdate(const std::vector<Data::ProductPtr>& products)
{
    StartRoutine(FindMissingAssets(products, std::bind_front(&AssetDownloadManager::QueueMissingPackages, this)));
}

void AssetDownloadManager::StartAssetUpdate(const QStringList& contentPaths)
{
    // An empty list starts no check at all, so OnCacheChecked is not emitted for it.
    if (!contentPaths.isEmpty())
        StartRoutine(
            FindMissingAssets(contentPaths, std::bind_front(&AssetDownloadManager::QueueMissingPackages, this)));
}

void AssetDownloadManager::QueueMissingPackages(const std::vector<DownloadTask>& tasks)
{
    if (tasks.empty())
        Log::Info(u"No files to download"_s);
    else
        AddAssetsToDownloadSet(tasks);
}

// The products are taken by value because the routine outlives the call: the copy in its frame
// stays valid if the DataStore's list changes while the routine is suspended.
Routine AssetDownloadManager::FindMissingAssets(std::vector<Data::ProductPtr> products, TasksFound callback)
{
    m_checkWasStarted = true;
    const CheckCount checking(m_checksRunning);
    Log::Info(u"Finding missing assets for selected products"_s);
    QStringList contentPaths;
    co_await ListContentPaths(products, contentPaths);
    co_await FindMissingAssets(contentPaths, callback);
}

Routine AssetDownloadManager::FindMissingAssets(QStringList contentPaths, TasksFound callback)
{
    m_checkWasStarted = true;
    const CheckCount checking(m_checksRunning);
    ContentStore& store = ContentStore::Instance();
    // A failed catalogue update is tried again here without waiting; the cache search runs
    // meanwhile.
    if (store.CatalogueUpdateFailed())
        UpdateCatalogue();

    QStringList keys;
    for (const QString& path : std::as_const(contentPaths))
        keys.append(Packages::KeyPrefix + path);
    QStringList missing;
    co_await FindCachedAssets(keys, missing);

    Log::Info(u"Missing asset paths: %1"_s.arg(missing.size()));
    // Locate needs the catalogue, so an update still under way, perhaps the one started above, has
    // to end first.
    co_await Until([&] { return !store.IsUpdatingCatalogue(); });
    const std::vector<ContentLocation> locations = store.Locate(missing);
    const std::vector<DownloadTask> tasks = GetUniqueBundlesForAssets(locations);
    Log::Info(u"Target location count: %1, unique bundle count: %2"_s.arg(locations.size()).arg(tasks.size()));
    // Called with an empty list too, which is how the receiver learns that there is nothing to
    // fetch.
    callback(tasks);
}

Routine AssetDownloadManager::FindCachedAssets(QStringList keys, QStringList& missing)
{
    Content::CacheSearch search(keys);
    // For as long as the search lives, this connection also makes ForwardError emit errors instead
    // of logging them as unexpected. Qt drops it when `search` is destroyed at the end of the
    // routine.
    Connect(this, &AssetDownloadManager::OnResourceException, &search, &Content::CacheSearch::OnResourceException);
    co_await Until([&] { return search.IsFinished(); });

    // Written once the search is over; the caller reads it after its await. The verdict rests on
    // the missing paths alone: 3 missing out of 40 emit false. Missing keys are just logged.
    missing = search.MissingPaths();
    emit OnCacheChecked(missing.isEmpty());
    SetCacheUpToDate(missing.isEmpty());
    if (!search.MissingKeys().isEmpty())
        Log::Warning(u"Missing keys: "_s + search.MissingKeys().join(u'\n'));
}

// The outcome goes to the log only; a caller that needs it has to use Fetch itself, as FetchInto
// does.
Routine AssetDownloadManager::DownloadAsset(QString key)
{
    Log::Info(u"Fetching "_s + key);
    bool fetched = false;
    co_await ContentStore::Instance().Fetch(key, fetched);
    if (fetched)
        Log::Info(u"Finished "_s + key);
    else
        Log::Error(u"Failed to fetch "_s + key);
}

namespace {

/// The content keys of the models that the design's car is built of, each once.
QStringList ModelKeysOf(const Data::ProductPtr& product, const Data::DesignPtr& design)
{
    // The build adjusts the design that it is given, and the design screen's own build does that to the real one.
    BlueprintBuilder builder(product, Require(design, "design").Clone());
    builder.MakeDesignAdjustments();
    QStringList keys;
    for (const AssetDefinitions::ModelDefinition& model : builder.Build().modelDefinitions)
        keys.append(Packages::KeyPrefix + model.file);
    // Models that share a file give the same key, and each key gets one fetch and one result slot.
    keys.removeDuplicates();
    return keys;
}

} // namespace

// Each fetch shares ownership of the results, so the slot that it writes exists even if the
// routine waiting for it has ended first.
Routine AssetDownloadManager::FetchInto(QString key, std::shared_ptr<std::deque<bool>> fetched, std::size_t index)
{
    bool came = false;
    co_await ContentStore::Instance().Fetch(key, came);
    (*fetched)[index] = came;
}

Routine AssetDownloadManager::FetchDesignContent(Data::ProductPtr product, Data::DesignPtr design)
{
    QStringList keys;
    try {
        keys = ModelKeysOf(product, design);
    } catch (const std::exception& error) {
        // A design whose models cannot be listed does not hold up the caller: the routine ends
        // here normally, with nothing fetched.
        co_return Log::Warning(u"The content of the design is not waited for: "_s + QString::fromUtf8(error.what()));
    }
    ContentStore& store = ContentStore::Instance();
    // This decides just the log line. The fetches below start either way, also for keys already at
    // hand.
    if (!std::ranges::all_of(keys, [&](const QString& key) { return store.IsAtHand(key); }))
        Log::Info(u"Waiting for downloads to finish"_s);
    // All at once, so that the keys of one package share its one attempt, and a package that fails is waited for once.
    const auto fetched = std::make_shared<std::deque<bool>>(keys.size(), false);
    std::vector<RoutineHandle> fetches;
    for (std::size_t index = 0; index < std::size_t(keys.size()); ++index)
        fetches.push_back(Helvard::StartRoutine(&Instance(), FetchInto(keys[qsizetype(index)], fetched, index)));
    // Waits for the routines to end, not to succeed. The slots start as false, so a fetch that
    // ends without a result counts as failed below.
    co_await Until([&] { return std::ranges::none_of(fetches, &RoutineHandle::IsRunning); });
    QStringList failed;
    for (std::size_t index = 0; index < fetched->size(); ++index) {
        if (!(*fetched)[index])
            failed.append(keys[qsizetype(index)]);
    }
    // The car is built of what there is, and must not look finished without a word.
    if (!failed.isEmpty()) {
        Log::Warning(u"The design is shown without what could not be had: "_s + failed.join(u", "_s));
        Controllers::ToastController::Instance().ShowToast(MessageId::NetworkError);
    }
}

QString AssetDownloadManager::ResolveZelvorCDNFunc(const ContentLocation& location)
{
    // Only a package whose address starts with http, which covers https as well, is redirected:
    // its own address is dropped and a key such as walls.bundle is appended to the content URL
    // after a slash. Other locations keep their address.
    const bool isRemote =
        location.type == ContentLocation::Type::Package && location.internalAddress.startsWith(u"http");
    return isRemote ? QString(ContentUrl() + u'/' + location.primaryKey) : location.internalAddress;
}

void AssetDownloadManager::ForwardError(const Packages::ContentError& error)
{
    // An error with no listener would vanish unseen, so it is logged instead.
    if (isSignalConnected(QMetaMethod::fromSignal(&AssetDownloadManager::OnResourceException)))
        emit OnResourceException(error);
    else
        Log::Error(u"Unexpected resource error: "_s + error.ToString());
}

} // namespace Helvard::Controllers
