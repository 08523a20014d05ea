#pragma once

#include "platform/core/SoleInstance.h"

namespace Helvard {

/// Where the app keeps its files. The paths are absolute and have no trailing "/".
class AppFolders : public SoleInstance<AppFolders> {
public:
    /// Makes the folders. Without `dataFolder` they are the system's places for this user; with one, the cache lies
    /// inside it. Throws `Failure` when the data folder cannot be written.
    explicit AppFolders(const QString& dataFolder = {});

    /// What has to survive: designs, photos, preferences, saved answers of the back end.
    const QString& Data() const { return m_data; }
    /// What can be fetched or made again: content packages, pictures being shared.
    const QString& Cache() const { return m_cache; }
    /// The read-only files inside the app.
    static QString Packaged() { return u":/packaged"_s; }

private:
    QString m_data;
    QString m_cache;
};

} // namespace Helvard
