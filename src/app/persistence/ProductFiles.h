#pragma once

#include "data/Forward.h"
#include "platform/core/Routine.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Helvard::Controllers {

/// The product lists and product documents, kept as the back end sent them. `country` is a country's name or
/// "global". A save answers false, after an error line, when it fails or its names would leave their folder.
class ProductFiles {
public:
    static bool SaveProductsJson(const QString& country, const QByteArray& content);
    /// The saved product list of the country, else the packaged one, else nothing.
    static std::optional<QByteArray> LoadProductsFile(const QString& country);

    static bool SaveProductJson(const QString& productUrl, const QString& country, const QByteArray& content);
    static bool SaveProductTimestamp(const QString& productId, const QString& country, const QString& timestamp);
    /// "0", which asks for the whole document, when none is stored or the document is no longer on the device.
    static QString FetchProductTimestamp(const QString& productId, const QString& productUrl, const QString& country);

    /// A product of the list that comes with the content, with its tables populated; null when there is none. Waits
    /// for the packages of the list and of the product's document where these have yet to come.
    static Routine FetchBuiltInProduct(QString id, Data::ProductPtr& product);
};

} // namespace Helvard::Controllers
