/*
 * Reads, checks and writes zip archives through libzip, and turns its errors into `Failure`.
 * Reading and checking both go through `Inflate`, which holds an entry to the size that
 * `StatedSize` has bounded, so an entry that unpacks to more is refused early. Writing gives the
 * entries one fixed date and one set of attributes, whatever the source files have. No archive
 * stays open between calls.
 */
#include "platform/packages/ZipArchive.h"

#include <QFile>

#include <zip.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace Helvard::Packages::ZipArchive {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// 1 January 1980, the format's earliest date.
constexpr zip_uint16_t FixedDate = (1 << 5) | 1;
/// A regular file that everyone may read.
constexpr zip_uint32_t FixedAttributes = 0100644U << 16;

Archive Open(const QString& path, int flags)
{
    // Dropping the handle discards rather than closes, so an exception during `Write` saves
    // nothing.
    Archive archive(zip_open(QFile::encodeName(path).constData(), flags, nullptr), zip_discard);
    if (!archive)
        throw Failure(u"Could not open the package "_s + path);
    return archive;
}

[[noreturn]] void Fail(const QString& name, const char* reason)
{
    throw Failure(name + u": "_s + QString::fromUtf8(reason));
}

/// The size that the archive states for the entry, once it is known to be within bounds.
qint64 StatedSize(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        Fail(u"Entry %1"_s.arg(index), zip_strerror(archive));
    const QString name = QString::fromUtf8(stat.name);
    // Compared unsigned, since a huge size that was cast first could turn negative and pass.
    if (stat.size > zip_uint64_t(MaximumEntryBytes))
        throw Failure(u"%1: states %2 bytes, more than %3"_s.arg(name).arg(stat.size).arg(MaximumEntryBytes));
    return static_cast<qint64>(stat.size);
}

/// Hands the entry's bytes to `take` a piece at a time, and throws once they are more than it states, or when they
/// end short of that or fail their checksum.
void Inflate(zip_t* archive, zip_uint64_t index, const std::function<void(const char*, qint64)>& take)
{
    const qint64 stated = StatedSize(archive, index);
    const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        Fail(QString::fromUtf8(zip_get_name(archive, index, 0)), zip_strerror(archive));

    // The checksum is compared by the read that finds the end, which asks for one byte past the stated size.
    std::array<char, 65536> buffer{};
    qint64 total = 0;
    while (true) {
        // With 70000 bytes stated and full reads, this asks for 65536, then 4465, of which 4464
        // come, then 1, which gives 0 and ends the loop. An empty entry asks for 1 straight away.
        const auto wanted = static_cast<zip_uint64_t>(std::min<qint64>(qint64(buffer.size()), stated - total + 1));
        const zip_int64_t count = zip_fread(entry.get(), buffer.data(), wanted);
        if (count < 0)
            Fail(QString::fromUtf8(zip_get_name(archive, index, 0)), zip_file_strerror(entry.get()));
        if (count == 0)
            break;
        // Counted before the piece is handed on, so `take` never gets bytes past the stated size.
        if ((total += count) > stated)
            Fail(QString::fromUtf8(zip_get_name(archive, index, 0)), "inflates past its stated size");
        take(buffer.data(), count);
    }
    if (total != stated)
        Fail(QString::fromUtf8(zip_get_name(archive, index, 0)), "ends short of its stated size");
}

bool IsCompressedAlready(const QString& name)
{
    return name.endsWith(u".png") || name.endsWith(u".jpg") || name.endsWith(u".jpeg");
}

void Add(zip_t* archive, const QString& name, const QString& path)
{
    // This names the file; libzip reads its contents in `zip_close`, so the file has to stay in
    // place until then.
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, 0);
    const zip_int64_t added = source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        // The archive owns a source once it is added; until then it has to be freed here. Freeing
        // null does nothing.
        zip_source_free(source);
        Fail(path, zip_strerror(archive));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(archive, index, IsCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
    zip_file_set_dostime(archive, index, 0, FixedDate, 0);
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, FixedAttributes);
}

/// Takes `source`, and `error`, which holds why there is no source when there is none.
void CheckSource(zip_source_t* source, zip_error_t& error)
{
    const Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr,
                          zip_discard);
    if (!archive) {
        // A failed open leaves the source with the caller. The reason is copied next, because its
        // text belongs to `error` and goes with it.
        zip_source_free(source);
        const QByteArray reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(u"The package"_s, reason.constData());
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    qint64 total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        // The stated sizes are added up before the first entry is unpacked, so many entries that
        // are each within bounds can still be refused together, at little cost.
        if ((total += StatedSize(archive.get(), zip_uint64_t(index))) > MaximumArchiveBytes)
            throw Failure(u"The package states more than %1 bytes"_s.arg(MaximumArchiveBytes));
    }
    // The bytes are thrown away: what counts is that `Inflate` throws on a wrong length or
    // checksum.
    for (zip_int64_t index = 0; index < count; ++index)
        Inflate(archive.get(), zip_uint64_t(index), [](const char*, qint64) {});
}

} // namespace

QByteArray Read(const QString& archivePath, const QString& entryName)
{
    const Archive archive = Open(archivePath, ZIP_RDONLY);
    const zip_int64_t index = zip_name_locate(archive.get(), entryName.toUtf8().constData(), 0);
    if (index < 0)
        Fail(entryName, zip_strerror(archive.get()));

    QByteArray bytes;
    // The bound is applied before the memory is set aside.
    bytes.reserve(StatedSize(archive.get(), zip_uint64_t(index)));
    Inflate(archive.get(), zip_uint64_t(index), [&](const char* data, qint64 count) { bytes.append(data, count); });
    return bytes;
}

void Check(QByteArrayView bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip neither copies nor frees them, and the
    // archive is gone before this returns.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
    CheckSource(source, error);
}

void CheckFile(const QString& archivePath)
{
    zip_error_t error;
    zip_error_init(&error);
    // A length of 0 is the whole file.
    zip_source_t* source = zip_source_file_create(QFile::encodeName(archivePath).constData(), 0, 0, &error);
    CheckSource(source, error);
}

void Write(const QString& archivePath, const OrderedMap<QString, QString>& sources)
{
    Archive archive = Open(archivePath, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& [name, path] : sources)
        Add(archive.get(), name, path);
    // The sources are read and the file is written here, so an unreadable source can show up this
    // late. After a failure the handle is still held and gets discarded.
    if (zip_close(archive.get()) != 0)
        Fail(archivePath, zip_strerror(archive.get()));
    std::ignore = archive.release(); // Closing has freed it.
}

} // namespace Helvard::Packages::ZipArchive
