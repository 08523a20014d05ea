#pragma once

#include "platform/core/WaitForThreadedTask.h"
#include "platform/io/HttpRequest.h"
#include "platform/packages/ContentCatalogue.h"

#include <memory>
#include <optional>

namespace Helvard::Packages {

/// One attempt to bring a package into the cache. The package gets there whole and with the right digest, or not at
/// all. It goes to disk as it arrives, beside the cache path, and is checked there: whatever its size, it is never
/// held in memory.
class PackageDownload {
public:
    /// The error of a package that came whole but could not be stored for want of room.
    static inline const QString NoSpaceLeft = u"There is not enough space on the device"_s;

    /// One that has succeeded already: the package is at `cachePath`.
    explicit PackageDownload(QString cachePath);
    /// One that has failed already, for `error`.
    static std::shared_ptr<PackageDownload> Refused(const QString& error);
    /// Starts at once.
    PackageDownload(QString cachePath, const PackageEntry& package, const QString& url);
    ~PackageDownload();
    Q_DISABLE_COPY_MOVE(PackageDownload)

    /// Where the package is written while it arrives and is checked.
    static QString PartPath(const QString& cachePath);

    bool IsDone() const { return !m_request; }
    bool Succeeded() const { return IsDone() && m_error.isEmpty(); }
    /// From 0 to 1.
    float Progress() const;
    /// Why it failed, once it is done.
    QString Error() const { return IsDone() ? m_error : QString(); }
    /// It failed, once it is done, because an answer came that is not the package, or not a sound one: fetching it
    /// again at once would most likely bring the same.
    bool WasNotThePackage() const { return IsDone() && m_wasNotThePackage; }
    /// It failed, once it is done, because the device had no room left for the package.
    bool LackedSpace() const { return IsDone() && m_lackedSpace; }
    const QString& CachePath() const { return m_cachePath; }

    /// Moves it on without blocking.
    void Poll();

private:
    void StartStoring();
    /// Sets the error, if there is one.
    void Store(const HttpResponse& response);
    void Finish();

    QString m_cachePath;
    qint64 m_size = 0;
    QString m_sha256;
    /// These three belong to the worker while that runs.
    QString m_error;
    bool m_wasNotThePackage = false;
    bool m_lackedSpace = false;
    std::unique_ptr<HttpRequest> m_request;
    std::optional<WaitForThreadedTask> m_storing;
};

} // namespace Helvard::Packages
