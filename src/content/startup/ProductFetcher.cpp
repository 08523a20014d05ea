/*
 * Asks the back end for a country's product list and then for its product documents, and writes
 * what is usable to disk, where `ProductReader` finds it. The list also goes to the data store at
 * once, from the answer or from the saved copy, while documents get there only when they are read
 * later. The list has to be loaded first, since its headers say which documents to ask for. Waits
 * that a saved copy can replace are cut short by a `StandIn`; the requests behind them run on
 * under `m_requests`, with their handles in `m_late`, and then write to disk only.
 */
#include "content/startup/ProductFetcher.h"

#include "app/persistence/SaveController.h"
#include "app/services/ToastController.h"
#include "content/startup/BackendStatus.h"
#include "content/startup/ProductReader.h"
#include "content/startup/StandIn.h"
#include "data/store/DataStore.h"
#include "network/api/ProductRequests.h"
#include "platform/core/Json.h"
#include "platform/core/WaitForThreadedTask.h"
#include "platform/io/Files.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace Helvard::Content {
namespace {

using Controllers::SaveController;
using Networking::ApiRequest;
using Networking::ProductApiRequest;

const QString Global = u"global"_s;

/// Enough of each document to tell it from any other JSON object.
struct ListOutline {
    // Optional, so that an object without the key differs from a list that is there but empty:
    // `{"products": []}` has a value here, `{}` has none.
    std::optional<QStringList> products;

    HELVARD_JSON_RECORD(ListOutline, products)
};

struct ProductOutline {
    QString id;

    HELVARD_JSON_RECORD(ProductOutline, id)
};

// The request is shared, so whoever holds this struct also keeps alive the response that is read
// from it.
struct ProductUpdate {
    std::shared_ptr<ProductApiRequest> request;
    QString productUrl;
};

// An empty list passes too. Whether a list is long enough is for the callers to compare with
// `FewestProducts`.
bool IsProductList(const QByteArray& text)
{
    return Json::TryRead<ListOutline>(text).value_or(ListOutline{}).products.has_value();
}

/// None for a text that is not a product list.
std::vector<Data::ProductHeader> HeadersOf(const QByteArray& text)
{
    return Json::TryRead<Data::ProductHeaders>(text).value_or(Data::ProductHeaders{}).products;
}

/// Takes long for a large document; any thread may call it.
bool SaveProductDocument(const QByteArray& text, const QString& path)
{
    // The text is parsed only to find an id that is not empty. One that fails here never reaches
    // the file, so an error page or a cut-off answer leaves the saved document as it was.
    if (!Json::TryRead<ProductOutline>(text).value_or(ProductOutline{}).id.isEmpty())
        return Files::Write(path, text);
    Log::Error(u"API returned an unreadable product for "_s + path);
    return false;
}

// `update` is taken by value and lives in the routine's frame, so the references to its request
// and response stay valid across the await, while the worker thread uses them.
Routine TryUpdateProduct(ProductUpdate update)
{
    const ProductApiRequest& request = *update.request;
    const HttpResponse& response = request.Response();
    const QString name = u"%1 (%2)"_s.arg(request.product, request.country);

    bool saved = false;
    if (response.code == ApiRequest::Updated) {
        const auto path = SaveController::ProductPath(request.country, update.productUrl);
        // The worker thread parses, writes and sets `saved` by reference, so `saved` may be read
        // only after the await. Without a path it stays false.
        WaitForThreadedTask saving([&] { saved = path && SaveProductDocument(response.body, *path); });
        co_await saving;
    }

    // The order of these tests matters: a response with the code `Updated` that gets past the
    // first one was not saved, and so counts as a failed update, like a network error.
    // `NotUpdated` falls through them all without a word, since the copy at hand is current.
    if (saved)
        Log::Info(u"UPDATE! Loaded and saved updated product %1 from backend (200)\n%2"_s.arg(name, request.Uri()));
    else if (response.code == ApiRequest::Updated || response.isNetworkError)
        BackendStatus::ScheduleErrorToast(u"Product update failed"_s);
    else if (response.code == ApiRequest::NotAvailable)
        Log::Warning(u"Product %1 was not available (404) from the backend\n%2"_s.arg(name, request.Uri()));
    else if (response.code != ApiRequest::NotUpdated)
        Log::Error(u"Unhandled product error %1 for "_s.arg(response.code) + update.productUrl);
}

// Decides whether the wait for a product may be cut short. A built-in copy does not count: a
// product that has nothing else is waited for to the end.
bool HasSavedDocument(const Data::ProductHeader& header, const QString& country)
{
    return ProductReader::LocalJsonExists(header.url, country) || ProductReader::LocalJsonExists(header.url, Global);
}

bool AnyRunning(const std::vector<RoutineHandle>& routines)
{
    return std::ranges::any_of(routines, &RoutineHandle::IsRunning);
}

} // namespace

Routine ProductFetcher::LoadProductList(QString country, StandIn& standIn)
{
    const auto request = std::make_shared<Networking::AvailableProductsApiRequest>(country);
    request->SendApiRequest();
    // The wait is bounded only if the saved list could really take over: with 2 saved products it
    // may end early, with 1 or none it lasts until the request is done.
    const bool standsIn = !m_settings.forceDefaultProductList &&
                          HeadersOf(SaveController::LoadProductsFile(country).value_or("")).size() >= FewestProducts;
    const StandIn::Waiting waiting(
        standIn, [&request] { return request->IsDone(); }, standsIn);
    co_await waiting;
    // Reachability is left alone here, as no answer has come to decide it. The new routine shares
    // the request, which thereby survives this one.
    if (!request->IsDone()) {
        Log::Warning(u"The product list of %1 is late: the saved one stands in"_s.arg(country));
        Data::DataStore::Instance().SetAvailableProducts(SavedProductList(country));
        std::erase_if(m_late, std::not_fn(&RoutineHandle::IsRunning));
        m_late.push_back(StartRoutine(&m_requests, SaveLateProductList(request, country)));
        co_return;
    }

    m_backend.SetReachable(request->Success());
    const QByteArray& answer = request->Response().body;
    // True for a genuine list, however short. It decides below whether a short answer may still go
    // to the store.
    const bool answered = m_backend.IsReachable() && IsProductList(answer);
    std::vector<Data::ProductHeader> offered = answered ? HeadersOf(answer) : std::vector<Data::ProductHeader>{};
    if (offered.size() >= FewestProducts) {
        AcceptProductList(country, answer);
        co_return;
    }
    if (answered)
        Log::Warning(
            u"Product list of %1 from backend has %2 products, too few to be taken"_s.arg(country).arg(offered.size()));
    else if (!m_backend.CallsDisabled())
        Log::Error(u"Could not fetch newest product list from backend"_s);

    // Whatever the store is given, the list of the country before must not stand for this one.
    Data::DataStore& store = Data::DataStore::Instance();
    std::vector<Data::ProductHeader> saved = SavedProductList(country);
    // For an answer of 1 product: with 5 saved ones the saved list is taken and the failure is
    // told later; with none saved, the store gets the 1 product and the message shows.
    if (saved.size() >= FewestProducts) {
        store.SetAvailableProducts(std::move(saved));
        BackendStatus::ScheduleErrorToast(u"Product list could not be fetched, the saved one is used"_s);
        co_return;
    }
    store.SetAvailableProducts(answered && !m_settings.forceDefaultProductList ? std::move(offered) : std::move(saved));
    if (!m_backend.IsReachable() || !answer.isEmpty())
        Controllers::ToastController::Instance().ShowToast(MessageId::BackendDataUnavailable);
}

// Runs after the load has gone on with the saved list, so it writes to disk and leaves both the
// data store and the reachability untouched.
Routine ProductFetcher::SaveLateProductList(std::shared_ptr<Networking::AvailableProductsApiRequest> request,
                                            QString country)
{
    co_await Until([&] { return request->IsDone(); });
    const QByteArray& answer = request->Response().body;
    if (request->Success() && IsProductList(answer) && HeadersOf(answer).size() >= FewestProducts &&
        SaveController::SaveProductsJson(country, answer))
        Log::Info(u"Saved the late product list of %1 for the next load"_s.arg(country));
    else
        BackendStatus::ScheduleErrorToast(u"Product list could not be fetched, the saved one is used"_s);
}

// With `forceDefaultProductList` the content of the file is dropped, and the callers see an empty
// list.
std::vector<Data::ProductHeader> ProductFetcher::SavedProductList(const QString& country) const
{
    std::vector<Data::ProductHeader> saved;
    if (const auto text = SaveController::LoadProductsFile(country); text && !m_settings.forceDefaultProductList)
        saved = HeadersOf(*text);
    Log::Info(u"Saved product list of %1 has %2 products"_s.arg(country).arg(saved.size()));
    return saved;
}

// After a successful save the list is read back, so the store gets what is on disk. With
// `forceDefaultProductList` the answer is saved all the same, but the store gets no products.
void ProductFetcher::AcceptProductList(const QString& country, const QByteArray& answer) const
{
    // An answer that cannot be saved is still the newest list, and the copy on disk may be older or missing.
    const auto text = SaveController::SaveProductsJson(country, answer) ? SaveController::LoadProductsFile(country)
                                                                        : std::optional(answer);

    Data::DataStore& store = Data::DataStore::Instance();
    if (!text || m_settings.forceDefaultProductList)
        store.SetAvailableProducts({});
    else if (auto list = Json::TryRead<Data::ProductHeaders>(*text); list && !list->products.empty())
        store.SetAvailableProducts(std::move(list->products));
}

// Sorts the requests by whether a saved document exists. All of them run at the same time, but
// those without one are awaited first and without a bound, because no saved document could take
// their place; only then does the bounded wait for the others begin.
Routine ProductFetcher::FetchProductsFromBackend(std::vector<Data::ProductHeader> headers, QString country,
                                                 StandIn& standIn)
{
    const double startedAt = FrameLoop::Instance().RealTime();
    std::vector<RoutineHandle> unsaved;
    std::vector<RoutineHandle> saved;
    if (m_backend.IsReachable()) {
        Log::Info(u"Sending requests for %1 products"_s.arg(headers.size()));
        for (const Data::ProductHeader& header : headers) {
            // Asked before the request starts, since the request itself may write the document.
            const bool hasCopy = HasSavedDocument(header, country);
            (hasCopy ? saved : unsaved).push_back(StartRoutine(&m_requests, UpdateProduct(header, country)));
        }
    }
    co_await Until([&] { return !AnyRunning(unsaved); });
    const StandIn::Waiting waiting(
        standIn, [&] { return !AnyRunning(saved); }, true);
    co_await waiting;
    m_backend.UpdateBackendReachability(startedAt);

    if (AnyRunning(saved)) {
        Log::Warning(u"Product requests are late: the saved documents stand in, and what comes is saved for the next "
                     u"load"_s);
        // Handles of requests that have ended go first, so that the list does not grow with each
        // late load.
        std::erase_if(m_late, std::not_fn(&RoutineHandle::IsRunning));
        std::ranges::copy_if(saved, std::back_inserter(m_late), &RoutineHandle::IsRunning);
    } else {
        Log::Info(u"All requests handled"_s);
    }
}

// Holds one of the `MostAtOnce` slots through both the request and the saving: of 10 products, 4
// are under way and 6 wait at the first line until a `taken` goes out of scope. The parameters are
// values because the routine may outlast the load that started it.
Routine ProductFetcher::UpdateProduct(Data::ProductHeader header, QString country)
{
    co_await m_productRequests.Free();
    const Slots::Taken taken(m_productRequests);
    // The timestamp of the copy at hand goes with the request, so that the back end can answer
    // that nothing has changed.
    const QString timestamp = SaveController::FetchProductTimestamp(header.id, header.url, country);
    ProductUpdate update{std::make_shared<ProductApiRequest>(header.id, country, timestamp), header.url};
    co_await update.request->SendApiRequest();
    co_await TryUpdateProduct(std::move(update));
}

bool ProductFetcher::IsRefreshing() const
{
    return AnyRunning(m_late);
}

} // namespace Helvard::Content
