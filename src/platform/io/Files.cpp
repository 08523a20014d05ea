#include "platform/io/Files.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Helvard::Files {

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
    QFileInfo(path).dir().mkpath(u"."_s);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content.data(), content.size()) == content.size() &&
        file.flush() && file.commit())
        return true;
    Log::Error(u"Could not write %1: %2"_s.arg(path, file.errorString()));
    return false;
}

} // namespace Helvard::Files
