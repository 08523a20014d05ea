// A content package as it arrives, checked whole, and as it lies in the cache: opened, and each of its entries read
// under its key.

#include "FuzzServices.h"
#include "platform/io/Files.h"
#include "platform/packages/ZipArchive.h"

#include <QFile>

#include <zip.h>

#include <cstddef>
#include <cstdint>

namespace Helvard::Fuzzing {
namespace {

/// More entries add time, not paths.
constexpr zip_int64_t MaxEntries = 16;

/// The names that the archive's directory holds, read with the library itself, so that the package's own reader is
/// asked for entries that exist as well as for one that does not.
QStringList EntryNames(const QString& path)
{
    QStringList names{u"missing.glb"_s};
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!archive)
        return names;
    const zip_int64_t count = std::min(zip_get_num_entries(archive, 0), MaxEntries);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(index), 0))
            names.append(QString::fromUtf8(name));
    }
    zip_discard(archive);
    return names;
}

} // namespace
} // namespace Helvard::Fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Helvard;
    const QString path = Fuzzing::FuzzServices::Get().folders.Cache() + u"/package.zip"_s;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        Packages::ZipArchive::Check(bytes);
    } catch (const Failure&) {
        // The store refuses the package.
    }
    if (!Files::Write(path, bytes))
        return 0;
    for (const QString& name : Fuzzing::EntryNames(path)) {
        try {
            std::ignore = Packages::ZipArchive::Read(path, name);
        } catch (const Failure&) {
            // The store deletes the package and fetches it again.
        }
    }
    return 0;
}
