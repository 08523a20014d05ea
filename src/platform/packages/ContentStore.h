#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SoleInstance.h"
#include "platform/packages/ContentError.h"
#include "platform/packages/ContentLocation.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace Helvard::Packages {

class PackageDownload;
class PackageSource;

/// Content files by key. A key that the content host's catalogue lists comes from its package, which is downloaded
/// when it is not cached; any other key comes from the built-in package, if that has it.
///
/// For the main thread only, which it never keeps waiting for the network: what has to wait for the catalogue or a
/// download is a callback or a routine. Nothing throws: a failure raises `OperationFailed` and gives an empty result.
/// Callbacks run in a later frame, never within the call, and not at all once their `owner` is gone.
class ContentStore final : public QObject, public SoleInstance<ContentStore> {
    Q_OBJECT

public:
    using LocationRewrite = std::function<QString(const ContentLocation&)>;

    /// The catalogue and the packages are kept in `cacheFolder`. The built-in package is `builtInFolder`, which holds
    /// each file under its key without the prefix.
    ContentStore(const QString& cacheFolder, const QString& builtInFolder);
    ~ContentStore() override;

    /// Starts fetching the catalogue from the folder at `hostUrl`. Asynchronous loads, fetches and size queries wait
    /// for the outcome. After a failure the catalogue of the last success, in this run or an earlier one, stays in use.
    void UpdateCatalogue(const QString& hostUrl);
    bool IsUpdatingCatalogue() const;
    /// Whether the latest update has ended, and badly.
    bool CatalogueUpdateFailed() const;
    /// `rewrite` gives the address to download a package from. It is asked anew for every download.
    void SetLocationRewrite(LocationRewrite rewrite);

    /// A file of one package by its key; nothing when that package does not hold the key. Any thread may call it.
    /// Throws `Failure` when the file cannot be read.
    using PackageReader = std::function<std::optional<QByteArray>(const QString& key)>;

    /// Whether `Load` can answer now: the key's package is cached, or the key is built in, or it is unknown and no
    /// newer catalogue that might list it is on its way. The catalogue in hand answers, also while a newer one comes.
    bool IsAtHand(const QString& key) const;
    /// The file's bytes, read on the spot. Nothing, and no report, while the file is not at hand: `LoadAsync` or
    /// `Fetch` wait for it.
    std::optional<QByteArray> Load(const QString& key);

    /// Reads the file and runs `decode` on a worker thread, then hands the result to `done`. When the file cannot be
    /// had, or `decode` throws, `done` gets `T{}`. `decode` may outlive `owner`, so it must not refer to it.
    template <typename T>
    void LoadAsync(const QString& key, const QObject* owner, std::function<T(const QByteArray&)> decode,
                   std::function<void(T)> done)
    {
        LoadFromPackageAsync<T>(
            key, owner,
            [decode = std::move(decode)](const QByteArray& bytes, const PackageReader&) { return decode(bytes); },
            std::move(done));
    }

    /// `LoadAsync`, where `decode` may also read the other files of the key's package, and only those.
    template <typename T>
    void LoadFromPackageAsync(const QString& key, const QObject* owner,
                              std::function<T(const QByteArray&, const PackageReader&)> decode,
                              std::function<void(T)> done)
    {
        const auto result = std::make_shared<T>();
        StartLoad(
            key, owner,
            [result, decode = std::move(decode)](const QByteArray& bytes, const PackageReader& package) {
                *result = decode(bytes, package);
            },
            [result, done = std::move(done)] { done(std::move(*result)); });
    }

    // These four answer from the catalogue in hand: wait for `IsUpdatingCatalogue` to end first.

    /// The locations of those keys that are known, each once and in order.
    std::vector<ContentLocation> Locate(const QStringList& keys);
    /// The bytes that have to be downloaded before the key can be loaded; 0 after a failure, which for a key that is
    /// not built in, while there is no catalogue at all, is one that `wantsCatalogue`.
    qint64 DownloadSize(const QString& key);
    /// Starts downloading a package, or joins the download that is under way. There is nothing to do for a package
    /// that is cached or that the catalogue no longer lists. A failure shows in the result only.
    std::shared_ptr<const PackageDownload> Download(const ContentLocation& package);
    /// Whether a download of the package would fail at once: it came as something else, or failed several times in a
    /// row, not long ago, and the pause after that, which doubles every time, has not ended. Loads of its keys fail
    /// meanwhile too.
    bool IsHeldBack(const ContentLocation& package);
    /// The last package that failed could not be stored for want of room on the device, and none has been since.
    bool LacksSpace() const;

    /// `DownloadSize` once the catalogue is settled.
    OperationId QueryDownloadSize(const QString& key, const QObject* owner, std::function<void(qint64)> done);
    /// Waits until the package of the key is on the device; `fetched` tells whether it came. A key that is built in
    /// counts as fetched at once.
    Routine Fetch(QString key, bool& fetched);

    /// Deletes the cached packages. False when one of them stays.
    bool ClearCache();

signals:
    /// Raised before the operation ends. Without a listener the failure is logged as a warning.
    void OperationFailed(const Helvard::Packages::ContentError& error);

private:
    using Decoder = std::function<void(const QByteArray&, const PackageReader&)>;

    struct SizeQuery {
        OperationId operation;
        QString key;
        QPointer<const QObject> owner;
        std::function<void(qint64)> done;
    };

    void StartLoad(const QString& key, const QObject* owner, Decoder decode, std::function<void()> done);
    Routine RunLoad(QString key, Decoder decode, std::function<void()> done, QPointer<const QObject> owner);
    /// Null when the key is built in or unknown.
    std::shared_ptr<PackageDownload> StartDownloadFor(const QString& key);
    /// The reader of the key's package, once `download` has ended. Empty, after a report, when the file cannot be had.
    PackageReader ReaderFor(const QString& key, const PackageDownload* download, OperationId operation);
    /// Until the catalogue is settled and the key's package has come or failed to; null for a key that has none.
    Routine AwaitPackage(QString key, std::shared_ptr<PackageDownload>& download);
    qint64 SizeOf(const QString& key, OperationId operation);
    /// Nothing, after a report, when the built-in package lacks the key.
    std::optional<QString> BuiltInPath(const QString& key, OperationId operation);
    void Update();
    void Report(const ContentError& error);

    QString m_builtInFolder;
    std::unique_ptr<PackageSource> m_source;
    std::deque<SizeQuery> m_sizeQueries;
    OperationId m_lastOperation = 0;
};

} // namespace Helvard::Packages
