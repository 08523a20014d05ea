/*
 * Reads a whole file into memory, and turns a failed opening into an exception that carries Qt's
 * reason.
 */
#include "translations/SourceFile.h"

#include <QFile>

#include <stdexcept>

namespace Helvard::Translation {

QByteArray ReadSourceFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

} // namespace Helvard::Translation
