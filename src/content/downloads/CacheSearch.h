#pragma once

#include "platform/packages/ContentError.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace Helvard::Content {

/// Finds out which content keys still need a download, a few at a time. A key that cannot be checked needs none, but
/// for one that nothing can tell of, since there is no content catalogue: that one is missing.
class CacheSearch final : public QObject {
public:
    /// Starts at once.
    explicit CacheSearch(const QStringList& keys);

    bool IsFinished() const { return m_pathsRemaining.isEmpty() && m_taskPathPairs.isEmpty(); }
    /// The keys whose packages are not cached in their current version, or that no catalogue tells of.
    const QStringList& MissingPaths() const { return m_missingPaths; }
    /// The keys that the content store does not know.
    const QStringList& MissingKeys() const { return m_missingKeys; }

    /// Give it every error of the content store; it picks out those of its own queries.
    void OnResourceException(const Packages::ContentError& error);

private:
    void CheckNextKey();

    QStringList m_pathsRemaining;
    /// The query in flight for each key.
    QHash<QString, Packages::OperationId> m_taskPathPairs;
    QStringList m_missingPaths;
    QStringList m_missingKeys;
};

} // namespace Helvard::Content
