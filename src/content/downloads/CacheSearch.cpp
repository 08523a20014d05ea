/*
 * Asks the content store how much each key still has to download, and sorts the keys by the
 * outcome. The constructor starts up to 15 queries, and an answer starts the next one until no key
 * is left. Errors come in separately, through `OnResourceException`.
 */
#include "content/downloads/CacheSearch.h"

#include "platform/core/Log.h"
#include "platform/packages/ContentStore.h"

namespace Helvard::Content {
namespace {

constexpr int NumberOfParallelCacheSearches = 15;

} // namespace

CacheSearch::CacheSearch(const QStringList& keys) : m_pathsRemaining(keys)
{
    Log::Info(u"Checking cache for %1 assets"_s.arg(keys.size()));
    // Queries in flight are kept by key, so a repeated key would overwrite the entry of its twin.
    // Of 20 keys with 3 repeats 17 remain: 15 are asked for here, 2 follow as answers come.
    m_pathsRemaining.removeDuplicates();
    for (int started = 0; started < NumberOfParallelCacheSearches; ++started)
        CheckNextKey();
}

void CacheSearch::OnResourceException(const Packages::ContentError& error)
{
    // Comparing the key alone would not do, as another operation may concern the same package.
    if (m_taskPathPairs.value(error.key) != error.operation)
        return;
    if (error.wantsCatalogue) {
        Log::Warning(u"Not known to be cached, as there is no content catalogue: "_s + error.key);
        m_missingPaths.append(error.key);
    } else if (error.isUnknownKey) {
        Log::Warning(u"Could not find "_s + error.key);
        m_missingKeys.append(error.key);
    } else {
        Log::Error(u"Unhandled cache check exception: "_s + error.ToString());
    }
}

void CacheSearch::CheckNextKey()
{
    if (m_pathsRemaining.isEmpty())
        return;
    const QString key = m_pathsRemaining.takeFirst();
    m_taskPathPairs[key] = Packages::ContentStore::Instance().QueryDownloadSize(key, this, [this, key](qint64 size) {
        m_taskPathPairs.remove(key);
        if (size > 0)
            m_missingPaths.append(key);
        CheckNextKey();
    });
}

} // namespace Helvard::Content
