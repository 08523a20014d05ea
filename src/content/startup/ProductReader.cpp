/*
 * Loads the products for a list of headers, each from the data store's cache, a saved document or
 * the built-in copy, whichever is found first. The cache is asked right away; each miss gets a
 * routine of its own, which parses on a worker thread and puts the product in the slot kept for
 * it. Slots that stay empty are dropped at the end. The timestamps written here are those that
 * later cache lookups and requests to the back end go by, so a load also influences what is
 * fetched anew.
 */
#include "content/startup/ProductReader.h"

#include "app/persistence/SaveController.h"
#include "content/startup/SideBySide.h"
#include "data/catalogue/Product.h"
#include "data/store/DataStore.h"
#include "platform/core/WaitForThreadedTask.h"
#include "platform/io/Files.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/ContentStore.h"
#include "scene/assets/AssetManager.h"

#include <QFileInfo>

namespace Helvard::Content {
namespace {

using Controllers::SaveController;
using Data::DataStore;
using Data::ProductPtr;

const QString Global = u"global"_s;

ProductPtr CachedFor(const Data::ProductHeader& header, const QString& country)
{
    const QString timestamp = SaveController::FetchProductTimestamp(header.id, header.url, country);
    return DataStore::Instance().TryGetProductFromCache(header.id, country, timestamp);
}

// The country's own product wins. A cached global one is taken only while the country has no saved
// document: if that file exists but its product is not cached, null makes the caller read the file
// instead.
ProductPtr FindCached(const Data::ProductHeader& header, const QString& country)
{
    if (ProductPtr own = CachedFor(header, country))
        return own;
    ProductPtr global = CachedFor(header, Global);
    if (!global || ProductReader::LocalJsonExists(header.url, country))
        return nullptr;
    Log::Info(u"Global product %1 was previously cached"_s.arg(header.id));
    return global;
}

/// The built-in copy may lie in a package of the content host that is not on the device yet.
Routine FetchBuiltIn(QString url)
{
    Packages::ContentStore& store = Packages::ContentStore::Instance();
    // `mid(1)` drops the first character of the url: `/a/b.json` is looked up as `a/b.json` behind
    // the key prefix.
    const QString key = Packages::KeyPrefix + url.mid(1);
    if (store.IsAtHand(key))
        co_return;
    bool fetched = false;
    // A failed fetch shows later, when `ReadBuiltIn` gets no text and logs it.
    co_await store.Fetch(key, fetched);
}

QByteArray ReadBuiltIn(const QString& url)
{
    const QString path = url.mid(1);
    Log::Info(u"Parsing  built-in product (global) "_s + path);
    QByteArray text = Assets::AssetManager::LoadText(path).toUtf8();
    if (text.isEmpty())
        Log::Error(u"Built-in asset not found! With path "_s + path);
    return text;
}

/// For a worker thread: the product with its tables, which is nobody else's yet. Null when the text is no product.
ProductPtr Parse(const QByteArray& text)
{
    ProductPtr product;
    if (!text.isEmpty()) {
        Guard([&] {
            // The product is handed out only once its tables are filled. A throw in either step
            // leaves `product` null, which the callers take as unreadable.
            ProductPtr read = Data::Product::FromJson(text);
            read->PopulateDictionariesNow();
            product = std::move(read);
        });
    }
    return product;
}

} // namespace

Routine ProductReader::LoadAllProductsParallel(std::vector<Data::ProductHeader> headers, QString country) const
{
    std::vector<ProductPtr> products;
    co_await ReadAllProductsParallel(std::move(headers), std::move(country), products);
    SetProducts(std::move(products));
}

Routine ProductReader::ReadAllProductsParallel(std::vector<Data::ProductHeader> headers, QString country,
                                               std::vector<ProductPtr>& products) const
{
    const double startedAt = FrameLoop::Instance().RealTime();
    Log::Info(u"Starting parallel parsing for all products of the current selection for "_s + country);

    // All slots exist before the first routine starts, because each routine keeps a reference to
    // its own. Adding or removing elements while loads are running would leave those references
    // dangling.
    products.assign(headers.size(), nullptr);
    SideBySide loads;
    for (std::size_t index = 0; index < headers.size(); ++index) {
        products[index] = FindCached(headers[index], country);
        if (!products[index])
            loads.Start(LoadProductAsync(headers[index], country, products[index]));
    }
    co_await loads.AllEnded();
    Log::Info(
        u"Parallel parsing finished in %1 ms"_s.arg(qRound((FrameLoop::Instance().RealTime() - startedAt) * 1000)));
    // Nulls may go only now that no routine refers to a slot. If the second of three products
    // cannot be read, the slots p0, null, p2 become p0, p2, still in the order of the headers.
    std::erase(products, nullptr);
}

void ProductReader::SetProducts(std::vector<ProductPtr> products)
{
    DataStore& store = DataStore::Instance();
    store.SetProducts(std::move(products));
    store.LoadCustomData(SaveController::LoadCustomFinishes(), SaveController::LoadCustomMaterials(),
                         SaveController::LoadCustomTextures());
}

// Tries the saved copies in turn, then the built-in one. `product` is written only at the very
// end, so it never holds a product that is not fully read.
Routine ProductReader::LoadProductAsync(Data::ProductHeader header, QString country, ProductPtr& product) const
{
    ProductPtr parsed;
    QString association;
    for (const QString& candidate : SavedCopiesOf(header.url, country)) {
        // The path has a value here: `SavedCopiesOf` names a candidate only after
        // `LocalJsonExists` has found its file.
        const QString path = *SaveController::ProductPath(candidate, header.url);
        WaitForThreadedTask parsing([&] { parsed = Parse(Files::Read(path).value_or("")); });
        co_await parsing;
        if (parsed) {
            association = candidate;
            break;
        }
        Log::Error(u"Saved product %1 (%2) could not be read, trying the next copy"_s.arg(header.id, candidate));
        // Otherwise the back end would go on answering that the damaged copy is current.
        SaveController::SaveProductTimestamp(header.id, candidate, u"0"_s);
    }
    if (!parsed) {
        co_await FetchBuiltIn(header.url);
        // Only the parsing goes to the worker thread; the asset is read before, outside it.
        const QByteArray builtIn = ReadBuiltIn(header.url);
        WaitForThreadedTask parsing([&] { parsed = Parse(builtIn); });
        co_await parsing;
    }
    if (!parsed) {
        Log::Error(u"Parsed product was null!"_s);
        co_return;
    }

    // `association` stays empty for the built-in copy, whose timestamp is then filed under
    // "global". A saved copy files its timestamp under the country, or "global", that it was read
    // from.
    parsed->countryAssociation = association;
    SaveController::SaveProductTimestamp(parsed->id, association.isEmpty() ? Global : association, parsed->lastUpdated);
    product = std::move(parsed);
}

// Empty with `m_forceBuiltIn`, which sends `LoadProductAsync` straight to the built-in copy.
QStringList ProductReader::SavedCopiesOf(const QString& productUrl, const QString& country) const
{
    QStringList copies;
    for (const QString& candidate : {country, Global}) {
        if (!m_forceBuiltIn && LocalJsonExists(productUrl, candidate))
            copies.append(candidate);
    }
    return copies;
}

// Also false when the url gives no path, and when a directory lies there instead of a file.
bool ProductReader::LocalJsonExists(const QString& productUrl, const QString& country)
{
    const auto path = SaveController::ProductPath(country, productUrl);
    return path && QFileInfo(*path).isFile();
}

// Goes past the cache and the timestamps, and `forceBuiltIn` has no say here.
ProductPtr ProductReader::LoadProduct(const QString& url)
{
    const auto saved = Files::Read(Files::PathInside(SaveController::ProductsDirectory(), url).value_or(QString()));
    return Data::Product::FromJson(saved ? *saved : ReadBuiltIn(url));
}

} // namespace Helvard::Content
