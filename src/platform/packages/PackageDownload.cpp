/*
 * Carries one package from an HTTP request to its place in the cache. The request writes the body
 * to the part file; once `Poll` sees it end, a worker runs `Store`, which checks that file and
 * renames it to the cache path. The poll that finds the worker ended drops the request, and that
 * makes `IsDone` true. Until then the error and its two flags are the worker's to write, and the
 * accessors hide them.
 */
#include "platform/packages/PackageDownload.h"

#include "platform/io/Files.h"
#include "platform/packages/ZipArchive.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Helvard::Packages {
namespace {

constexpr double StallSeconds = 20;
/// That of a poor mobile line. A package may take long on a slow line, but not for ever, and one that trickles in is
/// given up long before its deadline.
constexpr double SlowestBytesPerSecond = 32'000;

// The floor keeps a small package from getting next to no time: 3'200'000 bytes have 60 + 100 =
// 160 s.
double DeadlineSeconds(qint64 bytes)
{
    constexpr double FloorSeconds = 60;
    return FloorSeconds + static_cast<double>(bytes) / SlowestBytesPerSecond;
}

/// In the form of `PackageEntry::sha256`; empty when the file cannot be read.
QString Sha256OfFile(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

PackageDownload::PackageDownload(QString cachePath) : m_cachePath(std::move(cachePath)) {}

std::shared_ptr<PackageDownload> PackageDownload::Refused(const QString& error)
{
    auto refused = std::make_shared<PackageDownload>(QString());
    refused->m_error = error;
    return refused;
}

// The parameter has been moved from by the time the request is made, so the part path comes from
// `m_cachePath`, which is declared earlier.
PackageDownload::PackageDownload(QString cachePath, const PackageEntry& package, const QString& url)
    : m_cachePath(std::move(cachePath)), m_size(package.size), m_sha256(package.sha256),
      m_error(u"The package was not stored"_s),
      m_request(std::make_unique<HttpRequest>(HttpMessage{.url = url,
                                                          .timeoutSeconds = DeadlineSeconds(package.size),
                                                          .stallSeconds = StallSeconds,
                                                          .maximumBytes = package.size,
                                                          .bodyFile = PartPath(m_cachePath),
                                                          .minimumBytesPerSecond = SlowestBytesPerSecond,
                                                          .paceSeconds = StallSeconds}))
{
}

PackageDownload::~PackageDownload()
{
    // Abandoned, it leaves nothing half-written behind.
    m_storing.reset();
    // A request still held means that `Finish` has not run. If the worker has renamed the part
    // file by then, the package stays cached.
    if (m_request)
        QFile::remove(PartPath(m_cachePath));
}

QString PackageDownload::PartPath(const QString& cachePath)
{
    return cachePath + u".part"_s;
}

float PackageDownload::Progress() const
{
    if (IsDone())
        return Succeeded() ? 1 : 0;
    // Whoever waits for the last byte must not be let go before the package is in the cache.
    constexpr float AllButStored = 0.99f;
    return std::min(AllButStored, static_cast<float>(m_request->DownloadedBytes()) / static_cast<float>(m_size));
}

void PackageDownload::Poll()
{
    if (IsDone() || !m_request->IsDone())
        return;
    StartStoring();
    if (!m_storing->IsRunning())
        Finish();
}

void PackageDownload::StartStoring()
{
    // Further polls come here until `Finish`, and a second worker would work on the same part
    // file.
    if (!m_storing)
        m_storing.emplace([this] { Store(m_request->Response()); });
}

void PackageDownload::Store(const HttpResponse& response)
{
    const QString part = PartPath(m_cachePath);
    m_error = [&]() -> QString {
        if (response.isTooLarge)
            return u"The download is longer than the package that the catalogue names"_s;
        if (response.lackedSpace)
            return NoSpaceLeft;
        if (response.Failed())
            return u"The download failed: "_s + response.error;
        if (QFileInfo(part).size() != m_size || Sha256OfFile(part) != m_sha256)
            return u"The download is not the package that the catalogue names"_s;
        try {
            ZipArchive::CheckFile(part);
        } catch (const Failure& failure) {
            return u"The package is not sound: "_s + failure.Message();
        }
        return {};
    }();
    m_lackedSpace = response.lackedSpace;
    // Set before the rename, so a sound package that cannot be moved counts as an ordinary
    // failure, which `PackageSource` holds back after three in a row.
    m_wasNotThePackage = !m_error.isEmpty() && (response.isTooLarge || !response.Failed());
    // `PackageSource::IsCached` looks at the size alone, so nothing unchecked may get to the cache
    // path.
    if (m_error.isEmpty() && !Files::Rename(part, m_cachePath))
        m_error = u"The package could not be written"_s;
    if (!m_error.isEmpty())
        QFile::remove(part);
}

void PackageDownload::Finish()
{
    // The worker reads the response that the request owns, so it goes first.
    m_storing.reset();
    m_request.reset();
}

} // namespace Helvard::Packages
