#include "platform/packages/ZipArchive.h"

#include <QFile>

#include <zip.h>

#include <array>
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
    Archive archive(zip_open(QFile::encodeName(path).constData(), flags, nullptr), zip_discard);
    if (!archive)
        throw Failure(u"Could not open the package "_s + path);
    return archive;
}

[[noreturn]] void Fail(const QString& name, const char* reason)
{
    throw Failure(name + u": "_s + QString::fromUtf8(reason));
}

bool IsCompressedAlready(const QString& name)
{
    return name.endsWith(u".png") || name.endsWith(u".jpg") || name.endsWith(u".jpeg");
}

void Add(zip_t* archive, const QString& name, const QString& path)
{
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, 0);
    const zip_int64_t added = source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        zip_source_free(source);
        Fail(path, zip_strerror(archive));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(archive, index, IsCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
    zip_file_set_dostime(archive, index, 0, FixedDate, 0);
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, FixedAttributes);
}

} // namespace

QByteArray Read(const QString& archivePath, const QString& entryName)
{
    const Archive archive = Open(archivePath, ZIP_RDONLY);
    const Entry entry(zip_fopen(archive.get(), entryName.toUtf8().constData(), 0), zip_fclose);
    if (!entry)
        Fail(entryName, zip_strerror(archive.get()));

    // The checksum is compared by the read that finds the end.
    QByteArray bytes;
    std::array<char, 65536> buffer{};
    while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        if (count < 0)
            Fail(entryName, zip_file_strerror(entry.get()));
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

void Write(const QString& archivePath, const OrderedMap<QString, QString>& sources)
{
    Archive archive = Open(archivePath, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& [name, path] : sources)
        Add(archive.get(), name, path);
    if (zip_close(archive.get()) != 0)
        Fail(archivePath, zip_strerror(archive.get()));
    std::ignore = archive.release(); // Closing has freed it.
}

} // namespace Helvard::Packages::ZipArchive
