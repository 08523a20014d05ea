#pragma once

#include <QByteArray>
#include <QStringList>

namespace Helvard::Controllers {

/// Replaces several files of one folder together: after a kill or a failed write, the folder holds either all the old
/// files or all the new ones, once `Recover` has run. Failures are logged.
///
/// The files are first written aside, into the hidden folder ".staging", so whatever can go wrong with a write (a full
/// disk, a name that is too long) goes wrong before any older file is touched. Renaming that folder to ".commit" is the
/// moment at which the new files count; they are then moved into place one by one, and a move that did not happen is
/// made by the next batch of the folder or by `Recover`. One batch a folder at a time, on one thread.
class FileBatch {
public:
    /// Completes or discards what an earlier batch of the folder left behind, making the folder if it is missing.
    explicit FileBatch(const QString& folder);
    /// Discards the files that were added but not put in place.
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    /// False also for a name that is not that of a file directly in the folder.
    [[nodiscard]] bool Add(const QString& fileName, const QByteArray& content);
    /// Puts the files in place. Without it they are discarded. False when they are not all in place yet; once the
    /// batch was committed, the next batch of the folder or `Recover` moves the rest, even so.
    [[nodiscard]] bool Commit();

    /// Moves into place the files of a batch that was committed but not finished, and discards those of one that was
    /// not committed. Run it before the folder is read after a start. False, after an error line, when it could not.
    static bool Recover(const QString& folder);

private:
    QString m_folder;
    bool m_usable = false;
    bool m_committed = false;
};

} // namespace Helvard::Controllers
