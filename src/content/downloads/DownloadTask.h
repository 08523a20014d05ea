#pragma once

#include "platform/packages/ContentLocation.h"

#include <memory>

namespace Helvard::Packages {
class PackageDownload;
}

namespace Helvard::Content {

/// The unit of every size and speed that the user sees: 1,000,000 bytes.
inline float BytesToMegabytes(qint64 bytes)
{
    return static_cast<float>(bytes) * 0.000001f;
}

/// One package in the download queue.
struct DownloadTask {
    Packages::ContentLocation resource;
    /// The megabytes that were missing when the task was made.
    float size = 0;
    bool isDone = false;
    /// The last attempt failed, and the next one has not begun.
    bool aborted = false;
    /// The running attempt; null between attempts.
    std::shared_ptr<const Packages::PackageDownload> operation;

    const QString& Url() const { return resource.internalAddress; }
    const QString& AssetKey() const { return resource.primaryKey; }
    /// In megabytes.
    float SizeLeft() const;
};

} // namespace Helvard::Content
