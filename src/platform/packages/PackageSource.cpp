#include "platform/packages/PackageSource.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QSet>

namespace Helvard::Packages {
namespace {

/// Blocking loads wait for the catalogue, so a silent host must be given up on soon.
constexpr double CatalogueStallSeconds = 5;
/// Tens of thousands of files.
constexpr qint64 MaximumCatalogueBytes = 16 << 20;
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
    if (auto saved = ContentCatalogue::FromJson(Files::Read(CataloguePath()).value_or("")))
        m_catalogue = std::move(*saved);
}

void PackageSource::UpdateCatalogue(const QString& hostUrl)
{
    m_hostUrl = hostUrl;
    m_updateFailed = false;
    HttpMessage message{.url = hostUrl + u'/' + ContentCatalogue::FileName,
                        .stallSeconds = CatalogueStallSeconds,
                        .maximumBytes = MaximumCatalogueBytes};
    const auto tag = Json::TryRead<CatalogueTag>(Files::Read(TagPath()).value_or(""));
    if (tag && tag->hostUrl == hostUrl && !tag->entityTag.isEmpty() && !m_catalogue.Entries().empty())
        message.headers[u"If-None-Match"_s] = tag->entityTag;
    m_catalogueRequest = std::make_unique<HttpRequest>(std::move(message));
}

void PackageSource::WaitForCatalogue()
{
    if (!m_catalogueRequest)
        return;
    m_catalogueRequest->Wait();
    FinishCatalogueUpdate();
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

std::shared_ptr<PackageDownload> PackageSource::Download(const PackageEntry& package)
{
    if (auto running = m_downloads.value(package.sha256); running && !running->IsDone())
        return running;
    if (IsCached(package))
        return std::make_shared<PackageDownload>(PathOf(package));

    const ContentLocation location = LocationOf(package);
    const QString url = locationRewrite ? locationRewrite(location) : location.internalAddress;
    return m_downloads[package.sha256] = std::make_shared<PackageDownload>(PathOf(package), package, url);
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
    for (const auto& download : std::as_const(m_downloads))
        download->Poll();
    m_downloads.removeIf([](const auto& entry) { return entry.value()->IsDone(); });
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
