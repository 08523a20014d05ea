/*
 * Finds content by its key, in the catalogue's packages first and otherwise in the built-in
 * folder, and reads it. Load works only with what is at hand, while StartLoad and Fetch are
 * routines that wait for the catalogue and the package. These paths meet in ReaderFor, which turns
 * a finished download or a built-in file into a reader. Update, driven by the frame loop, polls
 * the source and answers the queued size queries. Errors go out through Report with the number of
 * their operation.
 */
#include "platform/packages/ContentStore.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/core/WaitForThreadedTask.h"
#include "platform/io/Files.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/PackageSource.h"
#include "platform/packages/ZipArchive.h"

#include <QFileInfo>
#include <QMetaMethod>

namespace Helvard::Packages {
namespace {

const QString BuiltInPackageName = u"built-in"_s;
/// Each one asks the file system.
constexpr int SizeQueriesPerFrame = 1000;

QByteArray ReadFromPackage(const QString& packagePath, const QString& key)
{
    try {
        return ZipArchive::Read(packagePath, key);
    } catch (const Failure&) {
        // It was damaged after it entered the cache. Without it, the next load fetches it again.
        QFile::remove(packagePath);
        throw;
    }
}

/// The file of a key in the built-in package; nothing when there is none.
std::optional<QString> BuiltInFile(const QString& builtInFolder, const QString& key)
{
    // The bare prefix would name the folder itself. "Content/a/b.png" becomes "a/b.png" below the
    // built-in folder.
    if (!key.startsWith(KeyPrefix) || key == KeyPrefix)
        return std::nullopt;
    auto path = Files::PathInside(builtInFolder, key.sliced(KeyPrefix.size()));
    return path && QFileInfo(*path).isFile() ? path : std::nullopt;
}

/// The key's own file, which its package is known to hold.
QByteArray ReadOwnFile(const ContentStore::PackageReader& package, const QString& key)
{
    return Require(package(key), "content file of its own package");
}

} // namespace

ContentStore::ContentStore(const QString& cacheFolder, const QString& builtInFolder)
    : m_builtInFolder(builtInFolder), m_source(std::make_unique<PackageSource>(cacheFolder))
{
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, &ContentStore::Update);
}

ContentStore::~ContentStore() = default;

void ContentStore::UpdateCatalogue(const QString& hostUrl)
{
    m_source->UpdateCatalogue(hostUrl);
}

bool ContentStore::IsUpdatingCatalogue() const
{
    return m_source->IsUpdatingCatalogue();
}

bool ContentStore::CatalogueUpdateFailed() const
{
    return m_source->CatalogueUpdateFailed();
}

void ContentStore::SetLocationRewrite(LocationRewrite rewrite)
{
    m_source->locationRewrite = std::move(rewrite);
}

bool ContentStore::IsAtHand(const QString& key) const
{
    if (const PackageEntry* package = m_source->Catalogue().PackageOf(key))
        return m_source->IsCached(*package);
    // Once no update is running, a key outside the catalogue counts as at hand even if nothing has
    // it: waiting would not help, and a load can report it at once. During an update only a
    // built-in file counts, since the new catalogue may yet name the key.
    return !IsUpdatingCatalogue() || BuiltInFile(m_builtInFolder, key);
}

std::optional<QByteArray> ContentStore::Load(const QString& key)
{
    if (!IsAtHand(key))
        return std::nullopt;
    const OperationId operation = ++m_lastOperation;
    try {
        // The temporary pointer keeps the download alive until ReaderFor returns. The reader
        // copies the path and does not need it afterwards.
        if (const PackageReader package = ReaderFor(key, StartDownloadFor(key).get(), operation))
            return ReadOwnFile(package, key);
    } catch (const Failure& failure) {
        Report({.operation = operation, .key = key, .message = failure.Message()});
    }
    return std::nullopt;
}

void ContentStore::StartLoad(const QString& key, const QObject* owner, Decoder decode, std::function<void()> done)
{
    StartRoutine(this, RunLoad(key, std::move(decode), std::move(done), owner));
}

// The arguments are taken by value, because references to the caller's variables could be gone
// when the routine resumes.
Routine ContentStore::RunLoad(QString key, Decoder decode, std::function<void()> done, QPointer<const QObject> owner)
{
    const OperationId operation = ++m_lastOperation;
    std::shared_ptr<PackageDownload> download;
    co_await AwaitPackage(key, download);

    if (const PackageReader package = ReaderFor(key, download.get(), operation)) {
        try {
            // The file is read inside the task, together with the decoding. The lambda refers to
            // locals of this routine, so the task has to end before they do.
            WaitForThreadedTask decoding([&] { decode(ReadOwnFile(package, key), package); });
            // The decoder is the caller's and may throw more than `Failure`, so any standard
            // exception is caught and reported.
            co_await decoding;
        } catch (const std::exception& failure) {
            Report({.operation = operation, .key = key, .message = QString::fromUtf8(failure.what())});
        }
    } else {
        // There is no decoding to wait for, so a frame passes instead before `done` is called.
        co_await NextFrame{};
    }
    // `done` follows a failure too; only the report tells the difference. An owner that is null or
    // was deleted meanwhile gets no call.
    if (owner)
        done();
}

std::vector<ContentLocation> ContentStore::Locate(const QStringList& keys)
{
    QStringList uniqueKeys = keys;
    uniqueKeys.removeDuplicates();

    const ContentLocation builtIn{BuiltInPackageName, m_builtInFolder, ContentLocation::Type::Package};
    std::vector<ContentLocation> locations;
    for (const QString& key : std::as_const(uniqueKeys)) {
        // A packaged file has its key as its address, a built-in one its path. An unknown key is
        // reported and left out, so the result can be shorter than the list.
        if (const PackageEntry* package = m_source->Catalogue().PackageOf(key))
            locations.push_back({key, key, ContentLocation::Type::File, {m_source->LocationOf(*package)}});
        else if (const auto path = BuiltInPath(key, ++m_lastOperation))
            locations.push_back({key, *path, ContentLocation::Type::File, {builtIn}});
    }
    return locations;
}

qint64 ContentStore::DownloadSize(const QString& key)
{
    return SizeOf(key, ++m_lastOperation);
}

OperationId ContentStore::QueryDownloadSize(const QString& key, const QObject* owner, std::function<void(qint64)> done)
{
    // Update answers the queries in order of arrival, so the caller has the number before `done`
    // runs.
    m_sizeQueries.push_back({++m_lastOperation, key, owner, std::move(done)});
    return m_lastOperation;
}

std::shared_ptr<const PackageDownload> ContentStore::Download(const ContentLocation& package)
{
    const PackageEntry* entry = m_source->Catalogue().Named(package.primaryKey);
    return entry ? m_source->Download(*entry) : std::make_shared<PackageDownload>(QString());
}

bool ContentStore::LacksSpace() const
{
    return m_source->LacksSpace();
}

bool ContentStore::IsHeldBack(const ContentLocation& package)
{
    const PackageEntry* entry = m_source->Catalogue().Named(package.primaryKey);
    return entry && m_source->IsHeldBack(*entry);
}

// `fetched` is the caller's variable and has to live until the routine ends. It becomes true for a
// built-in file as well, and nothing is read to find out.
Routine ContentStore::Fetch(QString key, bool& fetched)
{
    const OperationId operation = ++m_lastOperation;
    std::shared_ptr<PackageDownload> download;
    co_await AwaitPackage(key, download);
    fetched = ReaderFor(key, download.get(), operation) != nullptr;
}

bool ContentStore::ClearCache()
{
    return m_source->DeletePackagesNotIn({});
}

// Null means that no package has the key, which sends ReaderFor to the built-in folder.
std::shared_ptr<PackageDownload> ContentStore::StartDownloadFor(const QString& key)
{
    const PackageEntry* package = m_source->Catalogue().PackageOf(key);
    return package ? m_source->Download(*package) : nullptr;
}

ContentStore::PackageReader ContentStore::ReaderFor(const QString& key, const PackageDownload* download,
                                                    OperationId operation)
{
    if (download && download->Succeeded()) {
        const PackageEntry* package = m_source->Catalogue().PackageOf(key);
        // The catalogue may have changed during the download; if it no longer has the key, the
        // reader knows this key alone. Path and keys are copied, so the reader depends on neither
        // the store nor the catalogue.
        return [path = download->CachePath(),
                keys = package ? package->keys : QStringList{key}](const QString& wanted) -> std::optional<QByteArray> {
            // Other files of the same package can be read too; a key from elsewhere gives nothing
            // instead of an error.
            if (!keys.contains(wanted))
                return std::nullopt;
            return ReadFromPackage(path, wanted);
        };
    }
    // A failed download is reported and not made up for by a built-in file, even if there is one.
    if (download)
        Report({.operation = operation, .key = key, .message = download->Error()});
    else if (BuiltInPath(key, operation)) {
        return [folder = m_builtInFolder](const QString& wanted) -> std::optional<QByteArray> {
            const std::optional<QString> path = BuiltInFile(folder, wanted);
            if (!path)
                return std::nullopt;
            return Require(Files::Read(*path), "content of a built-in file");
        };
    }
    // An empty reader tests as false and tells the caller that the error has been reported.
    return {};
}

Routine ContentStore::AwaitPackage(QString key, std::shared_ptr<PackageDownload>& download)
{
    // The update comes first, as it can change which package holds the key. Without a package, the
    // second wait is over at once.
    co_await Until([&] { return !IsUpdatingCatalogue(); });
    download = StartDownloadFor(key);
    co_await Until([&] { return !download || download->IsDone(); });
}

qint64 ContentStore::SizeOf(const QString& key, OperationId operation)
{
    // The whole package counts, even for one key: two keys of an uncached package of 5000 bytes
    // give 5000 each, so the sizes of keys must not simply be added up.
    if (const PackageEntry* package = m_source->Catalogue().PackageOf(key))
        return m_source->IsCached(*package) ? 0 : package->size;
    // An empty catalogue cannot tell an unknown key from one that the host has, so this is a
    // different error from the one below.
    if (m_source->Catalogue().Entries().empty() && !BuiltInFile(m_builtInFolder, key)) {
        Report({.operation = operation,
                .key = key,
                .wantsCatalogue = true,
                .message = u"There is no content catalogue to say where it is"_s});
        return 0;
    }
    // Called only to report an unknown key; a built-in file needs no download.
    BuiltInPath(key, operation);
    return 0;
}

std::optional<QString> ContentStore::BuiltInPath(const QString& key, OperationId operation)
{
    if (auto path = BuiltInFile(m_builtInFolder, key))
        return path;
    Report({.operation = operation, .key = key, .isUnknownKey = true, .message = u"Unknown content key"_s});
    return std::nullopt;
}

void ContentStore::Update()
{
    m_source->Poll();
    // At most 1000 queries are answered in a frame, so 2500 take three. The update is checked each
    // time round, as `done` may have started one.
    for (int count = 0; count < SizeQueriesPerFrame && !m_sizeQueries.empty() && !IsUpdatingCatalogue(); ++count) {
        const SizeQuery query = std::move(m_sizeQueries.front());
        // Taken off the queue before the call, because `done` may add another query.
        m_sizeQueries.pop_front();
        if (query.owner)
            query.done(SizeOf(query.key, query.operation));
    }
}

void ContentStore::Report(const ContentError& error)
{
    // Without a listener the error goes to the log, so it is not lost.
    if (isSignalConnected(QMetaMethod::fromSignal(&ContentStore::OperationFailed)))
        emit OperationFailed(error);
    else
        Log::Warning(error.ToString());
}

} // namespace Helvard::Packages
