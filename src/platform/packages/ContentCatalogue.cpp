/*
 * Reads, checks and writes a list of packages, and finds the package for a content key or a
 * package name. Keys go through a hash that the constructor fills; names are searched for in the
 * list. The pointers handed out lead into that list, so they must not outlive the catalogue.
 */
#include "platform/packages/ContentCatalogue.h"

#include "platform/core/Json.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

namespace Helvard::Packages {
namespace {

struct CatalogueDocument {
    std::optional<std::vector<PackageEntry>> packages;

    HELVARD_JSON_RECORD(CatalogueDocument, packages)
};

/// The name goes into an address, and the digest into a path.
bool IsSound(const PackageEntry& package)
{
    // The first character cannot be a dot, so ".." fails, as does a name with a slash.
    static const QRegularExpression name(uR"(\A[\w-][\w.-]*\z)"_s);
    static const QRegularExpression digest(uR"(\A[0-9a-f]{64}\z)"_s);
    return package.size > 0 && name.match(package.name).hasMatch() && digest.match(package.sha256).hasMatch();
}

} // namespace

QString Sha256(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

ContentCatalogue::ContentCatalogue(std::vector<PackageEntry> packages) : m_packages(std::move(packages))
{
    // Indexes, unlike pointers, stay right when the catalogue is copied. A key listed by two
    // packages goes to the later one.
    for (std::size_t index = 0; index < m_packages.size(); ++index) {
        for (const QString& key : std::as_const(m_packages[index].keys))
            m_packageByKey.insert(key, index);
    }
}

std::optional<ContentCatalogue> ContentCatalogue::FromJson(QByteArrayView json)
{
    auto document = Json::TryRead<CatalogueDocument>(json);
    // An empty list passes; one unsound package rejects the whole catalogue.
    if (!document || !document->packages || !std::ranges::all_of(*document->packages, IsSound))
        return std::nullopt;
    return ContentCatalogue(std::move(*document->packages));
}

QByteArray ContentCatalogue::ToJson() const
{
    return Json::Write(CatalogueDocument{m_packages});
}

const PackageEntry* ContentCatalogue::PackageOf(const QString& key) const
{
    const auto index = m_packageByKey.constFind(key);
    return index == m_packageByKey.cend() ? nullptr : &m_packages[*index];
}

const PackageEntry* ContentCatalogue::Named(const QString& name) const
{
    const auto package = std::ranges::find(m_packages, name, &PackageEntry::name);
    return package == m_packages.end() ? nullptr : &*package;
}

} // namespace Helvard::Packages
