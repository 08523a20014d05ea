/*
 * Assembles the full document of a product, and the short header that lists it, from the same
 * identity fields. The parts are appended to one shared document in turn, and the fingerprint is
 * taken over the finished content.
 */
#include "sample/documents/ContentPaths.h"
#include "sample/documents/Documents.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace Helvard::Sample {
namespace {

Document Identity(const ProductSpec& product)
{
    Document identity = {{"id", product.id},
                         {"name", u"product-"_s + product.id},
                         {"description", u"product-%1-desc"_s.arg(product.id)}};
    // The product's own fields override the defaults above, and must bring `releases`.
    identity.update(product.document);
    identity["productReleases"] = identity.at("releases");
    return identity;
}

Document Theme(const ProductSpec& product, const QString& id)
{
    return {{"id", id},
            {"name", u"theme-"_s + id},
            {"description", u"theme-%1-desc"_s.arg(id)},
            {"image", {{"url", ContentPaths::ThemePicture(product.id, id)}}}};
}

void AddPredesigns(Document& document, const Range& range, const ProductSpec& product)
{
    QStringList themes;
    for (const QString& id : product.designs) {
        document["designs"].push_back(Predesign(range, product, id));
        themes << document["designs"].back().at("theme").get<QString>();
    }
    // Themes come from the designs in order of first use: T2, T1, T2 gives T2, T1.
    themes.removeDuplicates();
    for (const QString& theme : themes)
        document["themes"].push_back(Theme(product, theme));
}

QString Fingerprint(const Document& document)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(document.dump()), QCryptographicHash::Sha256);
    // The first four bytes of the digest are read as one number, so 00 00 01 00 gives "256".
    return QString::number(qFromBigEndian<quint32>(digest.constData()));
}

} // namespace

Document ProductDocument(const Range& range, const ProductSpec& product)
{
    Document document = Identity(product);
    range.finishes.AddRecordsTo(document);
    AddOptions(document, range, product);
    AddPredesigns(document, range, product);
    AddVisuals(document, range, product);
    // This has to come last, as anything added later would not count. Key order counts too,
    // because `dump` follows it.
    document["lastUpdated"] = Fingerprint(document);
    return document;
}

Document ProductHeader(const ProductSpec& product)
{
    const Document identity = Identity(product);
    Document header = {{"product", product.id}, {"url", u"/%1.json"_s.arg(product.id)}};
    // `modernization` and `productFamily` can only come from `product.document`; `at` throws if
    // they are absent.
    for (const char* key : {"id", "name", "description", "modernization", "productFamily", "productReleases"})
        header[key] = identity.at(key);
    return header;
}

} // namespace Helvard::Sample
