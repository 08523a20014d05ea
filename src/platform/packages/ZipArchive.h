#pragma once

#include "platform/core/OrderedMap.h"

#include <QByteArray>
#include <QString>

/// The file format of a package. Any thread may use these; they throw `Failure`.
namespace Helvard::Packages::ZipArchive {

/// An entry is never inflated past the size that the archive states for it, and none may state more than this.
constexpr qint64 MaximumEntryBytes = 64 << 20;
/// Of all the entries of an archive together.
constexpr qint64 MaximumArchiveBytes = 1LL << 30;

/// The whole entry, checked against its stated size and its checksum.
QByteArray Read(const QString& archivePath, const QString& entryName);

/// Whether every entry inflates to its stated size and checksum, within the bounds above. Inflates each, keeping
/// nothing.
void Check(QByteArrayView archive);
/// `Check` of an archive on disk, which is read a piece at a time.
void CheckFile(const QString& archivePath);

/// Replaces the archive atomically. `sources` maps each entry's name to the path of its file. The same files always
/// give the same bytes.
void Write(const QString& archivePath, const OrderedMap<QString, QString>& sources);

} // namespace Helvard::Packages::ZipArchive
