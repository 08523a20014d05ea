#pragma once

#include "platform/core/OrderedMap.h"

#include <QByteArray>
#include <QString>

/// The file format of a package. Any thread may use these; they throw `Failure`.
namespace Helvard::Packages::ZipArchive {

/// The whole entry, checked against its checksum.
QByteArray Read(const QString& archivePath, const QString& entryName);

/// Replaces the archive atomically. `sources` maps each entry's name to the path of its file. The same files always
/// give the same bytes.
void Write(const QString& archivePath, const OrderedMap<QString, QString>& sources);

} // namespace Helvard::Packages::ZipArchive
