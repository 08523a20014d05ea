/*
 * Downloads the shared design named in the developer settings and opens it on the design screen.
 * `Fetch` requests and reads the design, looks up its country and has that country's products
 * loaded; `Open` then runs as the callback of a successful load. A failure on the way is logged
 * and leaves the current design alone.
 */
#include "shell/developer/DevGetDesign.h"

#include "app/AppController.h"
#include "content/links/SharedDesign.h"
#include "content/startup/SplashController.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "network/api/DesignRequests.h"
#include "platform/core/Settings.h"

namespace Helvard::Utilities {
namespace {

struct DeveloperSettings {
    QString sharedDesignId;

    HELVARD_JSON_RECORD(DeveloperSettings, sharedDesignId)
};

} // namespace

// The id is read once, so settings that change later do not reach this object.
DevGetDesign::DevGetDesign(QObject* parent)
    : QObject(parent), m_targetID(Settings::Instance().Section<DeveloperSettings>("developer").sharedDesignId)
{
}

void DevGetDesign::GetDesign() const
{
    StartRoutine(this, Fetch(m_targetID));
}

// `id` is taken by value because the coroutine goes on after its caller has returned. The
// callbacks below copy what they need for the same reason: they may run when the coroutine's frame
// is gone.
Routine DevGetDesign::Fetch(QString id)
{
    Networking::GetDesignApiRequest request(id);
    Log::Info(u"Fetching "_s + id);
    co_await request.SendApiRequest();
    // Logged before success is checked, so that the answer to a refused request can be read as
    // well.
    Log::Info(request.Uri());
    Log::Info(QString::fromUtf8(request.Response().body));

    // A failed request and an unreadable body both end as a null design, and share one message.
    const Data::DesignPtr design = request.Success() ? Content::ReadSharedDesign(request.Response().body) : nullptr;
    if (!design)
        co_return Log::Error(u"Could not fetch the design "_s + id);

    const std::optional<Data::Country> country = Content::CountryOfUsersMarket(design->country);
    if (!country)
        co_return Log::Error(u"The design's country \"%1\" is unknown"_s.arg(design->country));

    // The country becomes the user's only with its products, so a reload that fails leaves both as they were.
    Controllers::SplashController::Instance().LoadProducts(
        country->name, [design, country = *country] { Open(design, country); },
        [id](const QString& reason) { Log::Error(u"Could not open the design %1: %2"_s.arg(id, reason)); });
}

void DevGetDesign::Open(const Data::DesignPtr& design, const Data::Country& country)
{
    Content::MakeUsersCountry(country);
    Data::DataStore& store = Data::DataStore::Instance();
    // The product is looked up among the products just loaded, which is why `Open` has to wait for
    // them.
    store.SetSelectedProduct(store.FindProduct(design->Product()));
    store.SetCurrentDesign(design);
    // Comes last, so that the design screen finds the country, product and design in place.
    AppController::Instance().SetState(StateType::Design, false, false);
}

} // namespace Helvard::Utilities
