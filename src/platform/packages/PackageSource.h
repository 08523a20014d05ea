#pragma once

#include "platform/io/HttpRequest.h"
#include "platform/packages/ContentCatalogue.h"
#include "platform/packages/ContentLocation.h"
#include "platform/packages/PackageDownload.h"

#include <QHash>

#include <functional>
#include <memory>

namespace Helvard::Packages {

/// The remote side of the content store: the content host's catalogue, and a cache of its packages.
/// A cached package is named after its digest, so an outdated one is never mistaken for the current one.
class PackageSource {
public:
    /// Begins with the catalogue that an earlier run left in the folder.
    explicit PackageSource(QString cacheFolder);

    const ContentCatalogue& Catalogue() const { return m_catalogue; }
    /// Takes the place of an update that is under way.
    void UpdateCatalogue(const QString& hostUrl);
    bool IsUpdatingCatalogue() const { return m_catalogueRequest != nullptr; }
    bool CatalogueUpdateFailed() const { return m_updateFailed; }

    ContentLocation LocationOf(const PackageEntry& package) const;
    bool IsCached(const PackageEntry& package) const;
    /// A package that came as something else, or failed again and again, is not fetched again for a while, which
    /// doubles each time.
    bool IsHeldBack(const PackageEntry& package);
    /// The last package that failed could not be stored for want of room on the device, and none has been stored
    /// since.
    bool LacksSpace() const { return m_lacksSpace; }
    /// Held back, it fails at once.
    std::shared_ptr<PackageDownload> Download(const PackageEntry& package);
    /// Deletes the cached packages that `kept` does not list. False when one of them stays.
    bool DeletePackagesNotIn(const ContentCatalogue& kept) const;

    /// Moves the update and the downloads on without blocking.
    void Poll();

    /// Gives the address to download a package from, in place of its own.
    std::function<QString(const ContentLocation&)> locationRewrite;

private:
    struct Running {
        QString name;
        std::shared_ptr<PackageDownload> download;
    };
    /// Of a package that came as something else, or failed again and again, in this run.
    struct Refusals {
        /// The pauses so far.
        int count = 0;
        /// Downloads that failed since the last pause or success.
        int failuresInARow = 0;
        /// On the frame loop's real-time clock.
        double heldBackUntil = 0;
    };

    void FinishCatalogueUpdate();
    /// Once the download has ended.
    void Settle(const QString& digest, const Running& running);
    void SettleIfEnded(const QString& digest);
    void HoldBack(Refusals& refusals, const Running& running, const QString& why);
    QString CataloguePath() const;
    QString TagPath() const;
    QString PathOf(const PackageEntry& package) const;

    QString m_cacheFolder;
    QString m_hostUrl;
    ContentCatalogue m_catalogue;
    std::unique_ptr<HttpRequest> m_catalogueRequest;
    bool m_updateFailed = false;
    bool m_lacksSpace = false;
    /// Those under way, or ended and not yet settled, by digest.
    QHash<QString, Running> m_downloads;
    /// By digest.
    QHash<QString, Refusals> m_refusals;
};

} // namespace Helvard::Packages
