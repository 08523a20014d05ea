// The content host's catalogue, as an earlier run left it in the cache: read, looked up, written again, and used to
// clear the cache.

#include "FuzzServices.h"
#include "platform/io/Files.h"
#include "platform/packages/PackageSource.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Helvard;
    using Packages::ContentCatalogue;
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString cache = Fuzzing::FuzzServices::Get().folders.Cache() + u"/packages"_s;
    QDir(cache).removeRecursively();
    QDir().mkpath(cache);
    // A package that the catalogue does not list, which clearing the cache must delete, and nothing else.
    if (!Files::Write(cache + u"/stale.zip"_s, "PK") || !Files::Write(cache + u'/' + ContentCatalogue::FileName, json))
        return 0;

    const Packages::PackageSource source(cache);
    const ContentCatalogue& catalogue = source.Catalogue();
    for (const Packages::PackageEntry& package : catalogue.Entries()) {
        std::ignore = source.LocationOf(package);
        std::ignore = source.IsCached(package);
        if (catalogue.Named(package.name) == nullptr)
            std::abort();
        for (const QString& key : package.keys) {
            if (catalogue.PackageOf(key) == nullptr)
                std::abort();
        }
    }
    if (!source.DeletePackagesNotIn(catalogue) || QFile::exists(cache + u"/stale.zip"_s) ||
        !QFile::exists(cache + u'/' + ContentCatalogue::FileName))
        std::abort();

    if (!catalogue.Entries().empty()) {
        const std::optional<ContentCatalogue> again = ContentCatalogue::FromJson(catalogue.ToJson());
        if (!again || again->ToJson() != catalogue.ToJson())
            std::abort(); // What the cache writes it has to read back.
    }
    return 0;
}
