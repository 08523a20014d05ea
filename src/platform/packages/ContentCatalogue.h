#pragma once

#include "platform/core/JsonRecord.h"
#include "platform/core/Text.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace Helvard::Packages {

/// One zip file on the content host. Its entries are named by their content keys.
struct PackageEntry {
    /// The file's name, which stays the same from one version to the next.
    QString name;
    /// In bytes.
    qint64 size = 0;
    /// In lower-case hexadecimal digits.
    QString sha256;
    QStringList keys;

    HELVARD_JSON_RECORD(PackageEntry, name, size, sha256, keys)
};

/// The digest of a package in the form of `PackageEntry::sha256`.
QString Sha256(QByteArrayView bytes);

/// What a content host offers.
class ContentCatalogue {
public:
    /// The catalogue's name beside the packages.
    static inline const QString FileName = u"catalogue.json"_s;

    ContentCatalogue() = default;
    explicit ContentCatalogue(std::vector<PackageEntry> packages);

    /// Nothing unless the text is a catalogue, and every package in it has a plain file name, a size and a digest.
    static std::optional<ContentCatalogue> FromJson(QByteArrayView json);
    QByteArray ToJson() const;

    const std::vector<PackageEntry>& Entries() const { return m_packages; }
    /// The package that holds the key; null when there is none.
    const PackageEntry* PackageOf(const QString& key) const;
    /// Null when there is no package of that name.
    const PackageEntry* Named(const QString& name) const;

private:
    std::vector<PackageEntry> m_packages;
    QHash<QString, std::size_t> m_packageByKey;
};

} // namespace Helvard::Packages
