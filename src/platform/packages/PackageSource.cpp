#include "platform/packages/PackageSource.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QSet>

#include <cmath>

namespace Helvard::Packages {
namespace {

/// Loads wait for the catalogue, so a silent host, or one that trickles, must be given up on soon. A slow one has the
/// default deadline.
constexpr double CatalogueStallSeconds = 5;
constexpr double SlowestCatalogueBytesPerSecond = 2000;
/// Tens of thousands of files.
constexpr qint64 MaximumCatalogueBytes = 16 << 20;
/// A package that fails this often in a row, each time from a host that answers, is held back as one that came as
/// something else is.
constexpr int FailuresBeforeHoldBack = 3;
/// After the first time that a package comes as something else. Each further time doubles it.
constexpr double FirstHoldBackSeconds = 60;
constexpr double LongestHoldBackSeconds = 3600;
constexpr int NotModified = 304;

/// Which version of whose catalogue is saved.
struct CatalogueTag {
    QString hostUrl;
    QString entityTag;

    HELVARD_JSON_RECORD(CatalogueTag, hostUrl, entityTag)
};

} // namespace

PackageSource::PackageSource(QString cacheFolder) : m_cacheFolder(std::move(cacheFolder))
{
    // What a download that was cut off by the end of the process left.
    for (const QFileInfo& part : QDir(m_cacheFolder).entryInfoList({u"*.zip.part"_s}, QDir::Files))
        QFile::remove(part.filePath());
    if (auto saved = ContentCatalogue::FromJson(Files::Read(CataloguePath()).value_or("")))
        m_catalogue = std::move(*saved);
}

void PackageSource::UpdateCatalogue(const QString& hostUrl)
{
    m_hostUrl = hostUrl;
    m_updateFailed = false;
    HttpMessage message{.url = hostUrl + u'/' + ContentCatalogue::FileName,
                        .stallSeconds = CatalogueStallSeconds,
                        .maximumBytes = MaximumCatalogueBytes,
                        .minimumBytesPerSecond = SlowestCatalogueBytesPerSecond,
                        .paceSeconds = CatalogueStallSeconds};
    const auto tag = Json::TryRead<CatalogueTag>(Files::Read(TagPath()).value_or(""));
    if (tag && tag->hostUrl == hostUrl && !tag->entityTag.isEmpty() && !m_catalogue.Entries().empty())
        message.headers[u"If-None-Match"_s] = tag->entityTag;
    m_catalogueRequest = std::make_unique<HttpRequest>(std::move(message));
}

void PackageSource::FinishCatalogueUpdate()
{
    const auto request = std::exchange(m_catalogueRequest, nullptr);
    const HttpResponse& response = request->Response();
    if (response.code == NotModified)
        return;

    auto catalogue = response.Failed() ? std::nullopt : ContentCatalogue::FromJson(response.body);
    if (!catalogue) {
        const QString reason = response.Failed() ? response.error : u"The answer is not a catalogue"_s;
        Log::Write(response.isTooLarge ? LogLevel::Error : LogLevel::Warning,
                   u"Could not fetch the content catalogue from %1: %2"_s.arg(m_hostUrl, reason));
        m_updateFailed = true;
        return;
    }

    m_catalogue = std::move(*catalogue);
    QFile::remove(TagPath());
    if (Files::Write(CataloguePath(), response.body)) {
        Files::Write(TagPath(), Json::Write(CatalogueTag{m_hostUrl, response.Header(u"ETag"_s)}));
        DeletePackagesNotIn(m_catalogue);
    }
}

ContentLocation PackageSource::LocationOf(const PackageEntry& package) const
{
    return {.primaryKey = package.name,
            .internalAddress = m_hostUrl + u'/' + package.name,
            .type = ContentLocation::Type::Package};
}

bool PackageSource::IsCached(const PackageEntry& package) const
{
    return QFileInfo(PathOf(package)).size() == package.size;
}

bool PackageSource::IsHeldBack(const PackageEntry& package)
{
    SettleIfEnded(package.sha256);
    const auto refusals = m_refusals.constFind(package.sha256);
    return refusals != m_refusals.cend() && FrameLoop::Instance().RealTime() < refusals->heldBackUntil;
}

std::shared_ptr<PackageDownload> PackageSource::Download(const PackageEntry& package)
{
    SettleIfEnded(package.sha256);
    // A download that has stored its package is cached already, a frame or so before it ends.
    if (IsCached(package))
        return std::make_shared<PackageDownload>(PathOf(package));
    if (const Running running = m_downloads.value(package.sha256); running.download)
        return running.download;
    if (IsHeldBack(package))
        return PackageDownload::Refused(u"Not fetched again yet, as the last downloads did not bring the package"_s);

    const ContentLocation location = LocationOf(package);
    const QString url = locationRewrite ? locationRewrite(location) : location.internalAddress;
    auto download = std::make_shared<PackageDownload>(PathOf(package), package, url);
    m_downloads.insert(package.sha256, {package.name, download});
    return download;
}

bool PackageSource::DeletePackagesNotIn(const ContentCatalogue& kept) const
{
    QSet<QString> digests;
    for (const PackageEntry& package : kept.Entries())
        digests.insert(package.sha256);

    bool deleted = true;
    for (const QFileInfo& file : QDir(m_cacheFolder).entryInfoList({u"*.zip"_s}, QDir::Files)) {
        if (!digests.contains(file.baseName()) && !QFile::remove(file.filePath()))
            deleted = false;
    }
    return deleted;
}

void PackageSource::Poll()
{
    if (m_catalogueRequest && m_catalogueRequest->IsDone())
        FinishCatalogueUpdate();
    for (const Running& running : std::as_const(m_downloads))
        running.download->Poll();
    m_downloads.removeIf([this](const auto& entry) {
        if (!entry.value().download->IsDone())
            return false;
        Settle(entry.key(), entry.value());
        return true;
    });
}

void PackageSource::SettleIfEnded(const QString& digest)
{
    if (const auto running = m_downloads.constFind(digest);
        running != m_downloads.cend() && running->download->IsDone()) {
        Settle(digest, *running);
        m_downloads.erase(running);
    }
}

void PackageSource::Settle(const QString& digest, const Running& running)
{
    if (running.download->Succeeded()) {
        m_lacksSpace = false;
        m_refusals.remove(digest);
        return;
    }
    m_lacksSpace = running.download->LackedSpace();
    Refusals& refusals = m_refusals[digest];
    if (running.download->WasNotThePackage()) {
        HoldBack(refusals, running, u"was not the package"_s);
        return;
    }
    // One that fails while the host is away is fetched again once it is back. One that fails again and again, from a
    // host that answers in between, is that host's own doing, and is not asked for every few seconds.
    if (++refusals.failuresInARow >= FailuresBeforeHoldBack)
        HoldBack(refusals, running, u"failed %1 times in a row"_s.arg(refusals.failuresInARow));
}

void PackageSource::HoldBack(Refusals& refusals, const Running& running, const QString& why)
{
    const double pause = std::min(LongestHoldBackSeconds, std::ldexp(FirstHoldBackSeconds, refusals.count++));
    refusals.heldBackUntil = FrameLoop::Instance().RealTime() + pause;
    refusals.failuresInARow = 0;
    Log::Error(u"The download of %1 %2, and it is not fetched again for %3 s: %4"_s.arg(running.name, why)
                   .arg(pause)
                   .arg(running.download->Error()));
}

QString PackageSource::CataloguePath() const
{
    return m_cacheFolder + u'/' + ContentCatalogue::FileName;
}

QString PackageSource::TagPath() const
{
    return m_cacheFolder + u"/catalogue-tag.json"_s;
}

QString PackageSource::PathOf(const PackageEntry& package) const
{
    return m_cacheFolder + u'/' + package.sha256 + u".zip"_s;
}

} // namespace Helvard::Packages
