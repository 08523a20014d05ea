#include "app/persistence/FileBatch.h"

#include "app/persistence/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QFileInfo>

namespace Helvard::Controllers {
namespace {

// Inside the folder, so that moving a file from there is a rename on one file system. No file of a batch takes these
// names: those of designs and of custom finishes end in ".json" or ".png".
const QString StagingName = u".staging"_s;
const QString CommittedName = u".commit"_s;

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

bool MoveFiles(const QString& from, const QString& to)
{
    for (const QString& fileName : FilesIn(from)) {
        if (!Files::Rename(from + u'/' + fileName, to + u'/' + fileName))
            return false;
    }
    return true;
}

bool RemoveAll(const QString& folder)
{
    for (const QString& fileName : FilesIn(folder)) {
        if (!Files::Remove(folder + u'/' + fileName))
            return false;
    }
    return Files::Remove(folder);
}

} // namespace

FileBatch::FileBatch(const QString& folder) : m_folder(folder)
{
    m_usable = Files::MakeFolder(folder) && Recover(folder) && Files::MakeFolder(folder + u'/' + StagingName);
}

FileBatch::~FileBatch()
{
    if (m_usable && !m_committed)
        RemoveAll(m_folder + u'/' + StagingName);
}

bool FileBatch::Add(const QString& fileName, const QByteArray& content)
{
    const std::optional<QString> target = DataPaths::FileInFolder(m_folder, fileName);
    if (!target || !m_usable)
        return false;
    if (QFileInfo(*target).isDir()) {
        Log::Error(u"Could not write %1: it is a folder"_s.arg(*target));
        return false;
    }
    return Files::Write(m_folder + u'/' + StagingName + u'/' + fileName, content);
}

bool FileBatch::Commit()
{
    if (!m_usable || m_committed)
        return false;
    const QString committed = m_folder + u'/' + CommittedName;
    m_committed = Files::Rename(m_folder + u'/' + StagingName, committed);
    if (!m_committed || !MoveFiles(committed, m_folder))
        return false;
    // The files are in place by now; an empty folder that stays is removed by the next batch.
    Files::Remove(committed);
    return true;
}

bool FileBatch::Recover(const QString& folder)
{
    const QString committed = folder + u'/' + CommittedName;
    const QString staging = folder + u'/' + StagingName;
    const bool finished = !QFileInfo(committed).isDir() || (MoveFiles(committed, folder) && Files::Remove(committed));
    const bool discarded = !QFileInfo(staging).isDir() || RemoveAll(staging);
    if (finished && discarded)
        return true;
    Log::Error(u"Could not finish the last replacement of files in "_s + folder);
    return false;
}

} // namespace Helvard::Controllers
