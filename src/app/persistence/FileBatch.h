#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace Helvard::Controllers {

/// Replaces several files of one folder together. They are first written aside, so whatever can go wrong with a write
/// (a full disk, a name that is too long) goes wrong before any older file is touched. Failures are logged.
class FileBatch {
public:
    explicit FileBatch(const QString& folder);

    /// False also for a name that is not that of a file directly in the folder.
    [[nodiscard]] bool Add(const QString& fileName, const QByteArray& content);
    /// Puts the files in place, in the order in which they were added. Without it they are discarded.
    [[nodiscard]] bool Commit();

private:
    QString m_folder;
    QTemporaryDir m_staging;
    QStringList m_fileNames;
};

} // namespace Helvard::Controllers
