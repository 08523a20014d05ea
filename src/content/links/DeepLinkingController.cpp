/*
 * Turns a received link into a design on screen. `Receive` waits for the start-up, stores the link
 * and either opens it or parks a routine until onboarding is done; `GetLastRequestedLink` then
 * parses the stored text and `Open` branches on the kind of link. Both kinds go through
 * `SplashController::LoadProducts`, which gets a success callback, a failure callback and a check
 * that answers with a reason when the products lack what the link needs. An opening counts as
 * under way from the moment `m_opening` is set until a success callback or `Fail` clears it, so a
 * new exit has to clear it too.
 */
#include "content/links/DeepLinkingController.h"

#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/links/DeepLink.h"
#include "content/links/SharedDesign.h"
#include "content/startup/SplashController.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "network/api/DesignRequests.h"
#include "platform/device/DeepLinkReceiver.h"

#include <algorithm>

namespace Helvard::Controllers {
namespace {

using Data::DataStore;
using States::StateType;

const QString PredesignFailure = u"Deep link failed with predesign: "_s;

/// Following a link is no step that the back key should undo.
void GoTo(StateType state)
{
    AppController::Instance().SetState(state, false, false);
}

void ShowLoading(bool shown)
{
    OverlayController::Instance().ToggleOverlay(OverlayType::GenericLoading, shown);
}

Routine WaitForStartup()
{
    // Tested before the wait so that the line is logged once, and just when there is something to
    // wait for.
    if (!SplashController::Instance().StartupLoaded())
        Log::Info(u"Waiting for app startup to be finished"_s);
    co_await Until([] { return SplashController::Instance().StartupLoaded(); });
}

/// Whose product is not among the products of its country, and why.
std::optional<QString> Unavailable(const QString& productId, const QString& country,
                                   const std::vector<Data::ProductPtr>& products)
{
    // Collected only for the message: product "A" against a list of "B" and "C" ends in "Options:
    // B, C". An empty result means that the product is available.
    QStringList options;
    for (const Data::ProductPtr& product : products) {
        if (product->id == productId)
            return std::nullopt;
        options.append(product->id);
    }
    return u"Deep link: Design had unavailable product: %1 not available for %2. Options: %3"_s.arg(
        productId, country, options.join(u", "));
}

Data::ProductPtr FindIn(const std::vector<Data::ProductPtr>& products, const QString& productId)
{
    // The projection reads `id` through the pointer, so the list must hold no null entries. The
    // match is exact, and no match gives null.
    const auto product = std::ranges::find(products, productId, &Data::Product::id);
    return product == products.end() ? nullptr : *product;
}

Data::DesignPtr FindPredesign(const Data::Product& product, const QString& sapId)
{
    // With two designs under one `sapId`, the first in the product's order is taken.
    const auto design = std::ranges::find(product.designs, sapId, &Data::Design::sapId);
    return design == product.designs.end() ? nullptr : *design;
}

} // namespace

DeepLinkingController::DeepLinkingController()
{
    Connect(&Device::DeepLinkReceiver::Instance(), &Device::DeepLinkReceiver::LinkOpened, this,
            [this](const QString& link) { StartRoutine(Receive(link)); });
}

// The link is taken by value because the routine outlives the signal's argument once it suspends.
Routine DeepLinkingController::Receive(QString link)
{
    co_await WaitForStartup();
    // Ends the wait that an earlier link started. Otherwise two routines would wake after
    // onboarding, and both would open the same `m_lastDeepLink`.
    m_waitingForOnboarding.Stop();
    // Stored before the busy check, so `LastDeepLink` also names a link that is then refused.
    m_lastDeepLink = link;
    Log::Info(u"Deep link "_s + link);

    if (Busy()) {
        Log::Error(u"Already accessing previous deep link"_s);
    } else if (DataStore::Instance().UserSettings().CurrentModeOnboardingDone()) {
        GetLastRequestedLink();
    } else {
        Log::Warning(u"Onboarding not done, waiting for onboarding to be finished and continuing to deep link"_s);
        m_waitingForOnboarding = StartRoutine(OpenAfterOnboarding());
    }
}

Routine DeepLinkingController::OpenAfterOnboarding()
{
    // Onboarding ends with a start-up run and a reload, which take the user on from the splash screen; by the time
    // both are over, the user may have gone further.
    co_await Until([] {
        return DataStore::Instance().UserSettings().CurrentModeOnboardingDone() &&
               !SplashController::Instance().IsLoading() &&
               !AppController::Instance().IsEnabledState(StateType::Splash);
    });
    // The link is read from `m_lastDeepLink`, which is why this routine carries none of its own.
    GetLastRequestedLink();
}

void DeepLinkingController::GetLastRequestedLink()
try {
    const Content::DeepLink link = Content::ParseDeepLink(m_lastDeepLink);
    if (std::holds_alternative<std::monostate>(link))
        return Log::Warning(u"Unknown deep link pattern: "_s + m_lastDeepLink);
    // The parsed link is captured by value, since the answer may come after this method has
    // returned. `Open` tests `Busy` again for the same reason.
    if (m_leaveQuestion)
        m_leaveQuestion([this, link] { Open(link); });
    else
        Open(link);
} catch (const Failure& failure) {
    Log::Error(u"Failed to open deep link %1: %2"_s.arg(m_lastDeepLink, failure.Message()));
}

void DeepLinkingController::Open(const Content::DeepLink& link)
{
    // Another link may have come while the user was asked.
    if (Busy())
        return Log::Error(u"Already accessing previous deep link"_s);
    if (const auto* shared = std::get_if<Content::SharedDesignLink>(&link)) {
        Log::Info(u"Getting custom design from share link: "_s + shared->designId);
        m_lastTargetDesignId = shared->designId;
        // Set before `LeaveCurrentDesign`, so that a slot directly connected to
        // `LeftCurrentDesign` already finds `DeepLinkRequested` true. A predesign link leaves this
        // flag alone and counts as busy through `m_opening`.
        m_deepLinkRequested = true;
        LeaveCurrentDesign();
        GetCustomDesign(shared->designId);
    } else if (const auto* predesign = std::get_if<Content::PredesignLink>(&link)) {
        // The names bind by position, so their order has to follow the members of `PredesignLink`.
        const auto& [countryCode, productId, sapId] = *predesign;
        Log::Info(u"Getting predesign from share link: %1, %2, %3"_s.arg(countryCode, productId, sapId));
        LeaveCurrentDesign();
        GetPredesign(countryCode, productId, sapId);
    }
}

void DeepLinkingController::LeaveCurrentDesign()
{
    // The state changes before the signal goes out, so whoever drops the shown car does so after
    // the move to `Home`.
    GoTo(StateType::Home);
    emit LeftCurrentDesign();
}

void DeepLinkingController::GetCustomDesign(const QString& designId)
{
    // Set here rather than in `Open`, so that a direct call also makes later links wait their turn
    // as refused ones. This method does not test `Busy` itself.
    m_opening = true;
    StartRoutine(FetchCustomDesign(designId));
}

Routine DeepLinkingController::FetchCustomDesign(QString designId)
{
    ShowLoading(true);
    // `GetCustomDesign` is public and can be called without `Receive`, so the start-up is waited
    // for here as well.
    co_await WaitForStartup();
    AssetDownloadManager& downloads = AssetDownloadManager::Instance();
    if (!downloads.CacheUpToDate())
        Log::Info(u"Waiting for downloads to finish"_s);
    // Only for the outcome of the cache check: the downloads that it queues are waited for behind the overlay that
    // shows their progress and has a way back, since a package may never come. A start-up that ran out of time checks
    // nothing, and then there is nothing to wait for; a check may also end with content that nothing can bring.
    co_await Until([&] { return downloads.CacheUpToDate() || !downloads.IsChecking(); });

    Networking::GetDesignApiRequest request(designId);
    Log::Info(u"Fetching "_s + designId);
    co_await request.SendApiRequest();

    const QString answer = QString::fromUtf8(request.Response().body);
    // Built once for both refusals below. The two-argument `arg` substitutes in one pass, so a
    // "%2" inside the answer stays as it is.
    const QString failure = u"Error trying to access share design: %1 | %2"_s.arg(answer, request.Uri());
    // The body is parsed only after a success. Null therefore stands for a failed request as well
    // as for an unreadable design, and both get the same toast.
    const Data::DesignPtr design = request.Success() ? Content::ReadSharedDesign(request.Response().body) : nullptr;
    if (!design)
        co_return Fail(failure, MessageId::DesignUnavailable);
    const std::optional<Data::Country> country = Content::CountryOfUsersMarket(design->country);
    if (!country)
        co_return Fail(failure, MessageId::ProductUnavailable);
    Log::Info(request.Uri() + u'\n' + answer);
    // The callbacks capture by value because this routine ends before they are needed. The user's
    // country is changed only in the success callback, so a refusal leaves it as it was.
    SplashController::Instance().LoadProducts(
        country->name, [this, design, country = *country] { OpenCustomDesign(design, country); },
        [this](const QString& reason) { Fail(reason, MessageId::ProductUnavailable); },
        [design, name = country->name](const std::vector<Data::ProductPtr>& products) {
            return Unavailable(design->Product(), name, products);
        });
}

void DeepLinkingController::OpenCustomDesign(const Data::DesignPtr& design, const Data::Country& country)
{
    DataStore& store = DataStore::Instance();
    Content::MakeUsersCountry(country);
    store.SetSelectedProduct(store.FindProduct(design->Product()));
    store.SetCurrentDesign(design);
    // Both flags are cleared before `ShowDesign`, so a link that arrives during the wait for
    // downloads is not refused as busy.
    m_deepLinkRequested = false;
    m_opening = false;
    ShowDesign();
}

void DeepLinkingController::GetPredesign(const QString& countryCode, const QString& productId, const QString& sapId)
{
    // Outside the marine market the lookup compares codes exactly, so "deu" has to become "DEU"
    // first.
    const std::optional<Data::Country> country = Content::CountryOfUsersMarket(countryCode.toUpper());
    if (!country)
        return Fail(PredesignFailure + u"No matching country "_s + countryCode, MessageId::ProductUnavailable);

    m_opening = true;
    // Which of the two the products lack.
    auto toast = std::make_shared<MessageId>(MessageId::ProductUnavailable);
    // The check writes `toast` and the failure callback reads it, both after this method has
    // returned, hence the shared pointer. It changes to `DesignUnavailable` only when the product
    // is there but the predesign is not; any other failure keeps `ProductUnavailable`.
    SplashController::Instance().LoadProducts(
        country->name, [this, productId, sapId, country = *country] { OpenPredesign(productId, sapId, country); },
        [this, toast](const QString& reason) { Fail(PredesignFailure + reason, *toast); },
        [productId, sapId, toast, name = country->name](const std::vector<Data::ProductPtr>& products) {
            const Data::ProductPtr product = FindIn(products, productId);
            if (!product)
                return std::optional(u"No matching product %1 for %2"_s.arg(productId, name));
            // The success value is spelled as an empty `optional<QString>` because all returns of
            // the lambda must deduce one type, which `std::nullopt` would break.
            if (FindPredesign(*product, sapId))
                return std::optional<QString>();
            *toast = MessageId::DesignUnavailable;
            return std::optional(u"No matching design in %1 for %2"_s.arg(productId, sapId));
        });
}

void DeepLinkingController::OpenPredesign(const QString& productId, const QString& sapId, const Data::Country& country)
{
    DataStore& store = DataStore::Instance();
    Content::MakeUsersCountry(country);
    // The reload has checked both.
    const Data::ProductPtr product = store.FindProduct(productId);
    store.SetSelectedProduct(product);
    // The copy becomes the current design, so the catalogue's own predesign is not the object that
    // the user works on.
    store.SetCurrentDesign(Require(FindPredesign(Require(product, "product"), sapId), "predesign").CreateCopy());
    // `m_deepLinkRequested` needs no reset here, as only the shared-design branch of `Open` sets
    // it in this class.
    m_opening = false;
    ShowDesign();
}

void DeepLinkingController::ShowDesign()
{
    if (AssetDownloadManager::Instance().DownloadSizeLeft() > 0)
        StartRoutine(WaitForDownloadFinish());
    else
        GoTo(StateType::Design);
}

Routine DeepLinkingController::WaitForDownloadFinish()
{
    OverlayController& overlays = OverlayController::Instance();
    // The overlay has to be up before the wait begins, because a hidden overlay is read below as
    // the user having gone back.
    overlays.ToggleOverlay(OverlayType::DesignViewTransition, true);
    Log::Info(u"Waiting for downloads to finish"_s);
    co_await Until([&] {
        return AssetDownloadManager::Instance().DownloadSizeLeft() <= 0 ||
               !overlays.IsShown(OverlayType::DesignViewTransition);
    });
    // The user has gone back from the overlay, and may be anywhere by the time the downloads end.
    if (!overlays.IsShown(OverlayType::DesignViewTransition))
        co_return Log::Info(u"Left the wait for the downloads"_s);
    Log::Info(u"Exiting loading screen"_s);
    AppController::Instance().SetState(StateType::Design);
}

void DeepLinkingController::Fail(const QString& message, MessageId toast)
{
    Log::Error(message);
    // Both kinds of link fail through here, so both flags are cleared. If either stayed set,
    // `Busy` would refuse later links.
    m_deepLinkRequested = false;
    m_opening = false;
    ShowLoading(false);
    ToastController::Instance().ShowToast(toast);
    GoTo(StateType::Home);
}

} // namespace Helvard::Controllers
