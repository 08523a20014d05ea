#include "platform/io/Files.h"

#include "platform/core/Log.h"
#include "platform/io/FaultPoint.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <filesystem>

namespace Helvard::Files {
namespace {

thread_local bool t_writeLackedSpace = false;

/// Qt's text for a failed write does not always name its cause, so the room that is left decides too.

std::filesystem::path PathOf(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

bool WriteAside(QSaveFile& file, QByteArrayView content, bool& madeToFail)
{
    // Half, so that an end of the process here leaves a file written half-way, as a kill would.
    const qsizetype half = content.size() / 2;
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), half) != half)
        return false;
    madeToFail = !FaultPoint::Pass("write");
    return !madeToFail && file.write(content.data() + half, content.size() - half) == content.size() - half &&
           file.flush();
}

} // namespace

std::optional<QString> PathInside(const QString& folder, const QString& relativePath)
{
    QStringList names = relativePath.split(u'/', Qt::SkipEmptyParts);
    names.removeAll(u"."_s);
    // A backslash separates names on other systems, and a null character ends the path early on this one.
    if (names.isEmpty() || names.contains(u".."_s) || relativePath.contains(u'\\') ||
        relativePath.contains(QChar::Null)) {
        Log::Error(u"Refused the path \"%1\": it is not inside %2"_s.arg(relativePath, folder));
        return std::nullopt;
    }
    return (folder.endsWith(u'/') ? folder : QString(folder + u'/')) + names.join(u'/');
}

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool Write(const QString& path, QByteArrayView content)
{
    if (!MakeFolder(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    bool madeToFail = false;
    errno = 0;
    if (WriteAside(file, content, madeToFail) && FaultPoint::Pass("rename") && file.commit())
        return true;
    // The fault point stands for a full disk.
    t_writeLackedSpace = madeToFail || LacksRoom(path, content.size(), errno);
    Log::Error(u"Could not write %1: %2"_s.arg(path, file.errorString()));
    return false;
}

bool WriteLackedSpace()
{
    return t_writeLackedSpace;
}

bool LacksRoom(const QString& path, qsizetype bytes, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return true;
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes;
}

bool Rename(const QString& from, const QString& to)
{
    // Unlike QFile::rename this replaces a file at the target, and does so atomically.
    std::error_code error;
    if (FaultPoint::Pass("rename"))
        std::filesystem::rename(PathOf(from), PathOf(to), error);
    else
        error = std::make_error_code(std::errc::io_error);
    if (!error)
        return true;
    Log::Error(u"Could not move %1 to %2: %3"_s.arg(from, to, QString::fromStdString(error.message())));
    return false;
}

bool Remove(const QString& path)
{
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return true;
    std::error_code error;
    if (FaultPoint::Pass("removal"))
        std::filesystem::remove(PathOf(path), error);
    else
        error = std::make_error_code(std::errc::io_error);
    if (!error)
        return true;
    Log::Error(u"Could not remove %1: %2"_s.arg(path, QString::fromStdString(error.message())));
    return false;
}

bool MakeFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (FaultPoint::Pass("folder creation") && QDir().mkpath(path))
        return true;
    Log::Error(u"Could not create the folder "_s + path);
    return false;
}

} // namespace Helvard::Files
