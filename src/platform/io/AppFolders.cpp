/*
 * Settles the data and cache paths on construction and proves that the data folder takes files.
 */
#include "platform/io/AppFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace Helvard {

AppFolders::AppFolders(const QString& dataFolder)
{
    if (dataFolder.isEmpty()) {
        m_data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        m_cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    } else {
        m_data = QDir::cleanPath(QDir(dataFolder).absolutePath());
        m_cache = m_data + u"/Cache"_s;
    }

    QTemporaryFile probe(m_data + u"/.probe"_s);
    // The folder has to exist before the probe can open in it; the temporary file is removed when
    // the constructor ends.
    if (!QDir().mkpath(m_data) || !probe.open())
        throw Failure(u"The data folder %1 cannot be written"_s.arg(m_data));
    QDir().mkpath(m_cache);
}

} // namespace Helvard
