#pragma once

#include "server/Exchange.h"

#include <optional>

namespace Helvard::Server {

/// The answers that come from the files of a published range. The files are read anew for every request.
///
///     version.txt                       the newest version of the app
///     reference/<list>.json             roles, building types and the other reference lists
///     lists/<country>.json              the products that a country offers
///     products/[<country>/]<id>.json    product documents; a country's own one wins
///     translations/<code>.json          translation documents
///     rules/rules_<release>.json        rules files
///     packages/                         what helvard-pack makes
class CatalogueFolder {
public:
    explicit CatalogueFolder(QString folder) : m_folder(std::move(folder)) {}

    Answer Version() const;
    Answer ReferenceList(const QString& name) const;
    /// A country without a list offers nothing.
    Answer ProductList(const QString& country) const;
    Answer Product(const QString& country, const QString& id, const QString& lastUpdated) const;
    /// One entry for each translation document.
    Answer Languages() const;
    Answer Translation(const QString& code, const QString& lastUpdated) const;
    Answer Rules(const QString& fileName) const;
    Answer Package(const QString& fileName, const QByteArray& knownTag) const;

private:
    /// Nothing for a path that leads out of the folder, be it through a symbolic link.
    std::optional<QByteArray> Read(const QString& relativePath) const;

    QString m_folder;
};

} // namespace Helvard::Server
