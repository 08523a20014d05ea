#include "app/persistence/FileBatch.h"

#include "app/persistence/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace Helvard::Controllers {
namespace {

/// Inside the folder, so that moving a file from there is a rename on one file system.
QString StagingTemplate(const QString& folder)
{
    QDir().mkpath(folder);
    return folder + u"/.staging-XXXXXX"_s;
}

bool ReportFailure(const QString& path, const QString& reason)
{
    Log::Error(u"Could not write %1: %2"_s.arg(path, reason));
    return false;
}

} // namespace

FileBatch::FileBatch(const QString& folder) : m_folder(folder), m_staging(StagingTemplate(folder)) {}

bool FileBatch::Add(const QString& fileName, const QByteArray& content)
{
    const std::optional<QString> target = DataPaths::FileInFolder(m_folder, fileName);
    if (!target)
        return false;
    if (!m_staging.isValid())
        return ReportFailure(*target, m_staging.errorString());
    if (QFileInfo(*target).isDir())
        return ReportFailure(*target, u"it is a folder"_s);
    if (!Files::Write(m_staging.path() + u'/' + fileName, content))
        return false;
    m_fileNames.append(fileName);
    return true;
}

bool FileBatch::Commit()
{
    const std::filesystem::path from = QDir(m_staging.path()).filesystemPath();
    const std::filesystem::path to = QDir(m_folder).filesystemPath();
    for (const QString& fileName : std::as_const(m_fileNames)) {
        // Unlike QFile::rename this replaces the target, and does so atomically.
        std::error_code error;
        std::filesystem::rename(from / fileName.toStdU16String(), to / fileName.toStdU16String(), error);
        if (error)
            return ReportFailure(m_folder + u'/' + fileName, QString::fromStdString(error.message()));
    }
    return true;
}

} // namespace Helvard::Controllers
