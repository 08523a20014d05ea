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
    if (!SplashController::Instance().StartupLoaded())
        Log::Info(u"Waiting for app startup to be finished"_s);
    co_await Until([] { return SplashController::Instance().StartupLoaded(); });
}

QString CountryName()
{
    return DataStore::Instance().SelectedCountry().value_or(Data::Country{}).name;
}

void ReportUnavailable(const QString& productId)
{
    QStringList options;
    for (const Data::ProductPtr& product : DataStore::Instance().Products())
        options.append(product->id);
    Log::Error(u"Deep link: Design had unavailable product: %1 not available for %2. Options: %3"_s.arg(
        productId, CountryName(), options.join(u", ")));
    ToastController::Instance().ShowToast(MessageId::ProductUnavailable);
}

} // namespace

DeepLinkingController::DeepLinkingController()
{
    Connect(&Device::DeepLinkReceiver::Instance(), &Device::DeepLinkReceiver::LinkOpened, this,
            [this](const QString& link) { StartRoutine(Receive(link)); });
}

Routine DeepLinkingController::Receive(QString link)
{
    co_await WaitForStartup();
    m_waitingForOnboarding.Stop();
    m_lastDeepLink = link;
    Log::Info(u"Deep link "_s + link);

    if (m_deepLinkRequested) {
        Log::Error(u"Already accessing previous deep link"_s);
    } else if (DataStore::Instance().UserSettings().OnboardingDone()) {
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
        return DataStore::Instance().UserSettings().OnboardingDone() && !SplashController::Instance().IsLoading() &&
               !AppController::Instance().IsEnabledState(StateType::Splash);
    });
    GetLastRequestedLink();
}

void DeepLinkingController::GetLastRequestedLink()
try {
    const Content::DeepLink link = Content::ParseDeepLink(m_lastDeepLink);
    if (const auto* shared = std::get_if<Content::SharedDesignLink>(&link)) {
        Log::Info(u"Getting custom design from share link: "_s + shared->designId);
        m_lastTargetDesignId = shared->designId;
        m_deepLinkRequested = true;
        LeaveCurrentDesign();
        GetCustomDesign(shared->designId);
    } else if (const auto* predesign = std::get_if<Content::PredesignLink>(&link)) {
        const auto& [countryCode, productId, sapId] = *predesign;
        Log::Info(u"Getting predesign from share link: %1, %2, %3"_s.arg(countryCode, productId, sapId));
        LeaveCurrentDesign();
        GetPredesign(countryCode, productId, sapId);
    } else {
        Log::Warning(u"Unknown deep link pattern: "_s + m_lastDeepLink);
    }
} catch (const Failure& failure) {
    Log::Error(u"Failed to open deep link %1: %2"_s.arg(m_lastDeepLink, failure.Message()));
}

void DeepLinkingController::LeaveCurrentDesign()
{
    GoTo(StateType::Home);
    emit LeftCurrentDesign();
}

void DeepLinkingController::GetCustomDesign(const QString& designId)
{
    StartRoutine(FetchCustomDesign(designId));
}

Routine DeepLinkingController::FetchCustomDesign(QString designId)
{
    ShowLoading(true);
    co_await WaitForStartup();
    AssetDownloadManager& downloads = AssetDownloadManager::Instance();
    if (!downloads.CacheUpToDate())
        Log::Info(u"Waiting for downloads to finish"_s);
    // Only for the outcome of the cache check: the downloads that it queues are waited for behind the overlay that
    // shows their progress and has a way back, since a package may never come. A start-up that ran out of time checks
    // nothing, and then there is nothing to wait for.
    co_await Until(
        [&] { return downloads.CacheUpToDate() || !downloads.CheckWasStarted() || downloads.TotalDownloadSize() > 0; });

    Networking::GetDesignApiRequest request(designId);
    Log::Info(u"Fetching "_s + designId);
    co_await request.SendApiRequest();

    const QString answer = QString::fromUtf8(request.Response().body);
    const Data::DesignPtr design = request.Success() ? Content::ReadSharedDesign(request.Response().body) : nullptr;
    const auto country = design ? Content::SwitchToCountry(design->country) : std::nullopt;
    if (!country) {
        Fail(u"Error trying to access share design: %1 | %2"_s.arg(answer, request.Uri()));
        co_return;
    }
    Log::Info(request.Uri() + u'\n' + answer);
    SplashController::Instance().LoadProducts(
        *country, [this, design] { OpenCustomDesign(design); }, [this] { m_deepLinkRequested = false; });
}

void DeepLinkingController::OpenCustomDesign(const Data::DesignPtr& design)
{
    DataStore& store = DataStore::Instance();
    store.SetSelectedProduct(store.FindProduct(design->Product()));
    store.SetCurrentDesign(design);
    m_deepLinkRequested = false;
    if (store.SelectedProduct())
        ShowDesign();
    else
        ReportUnavailable(design->Product());
}

void DeepLinkingController::GetPredesign(const QString& countryCode, const QString& productId, const QString& sapId)
{
    if (const auto country = Content::SwitchToCountry(countryCode.toUpper()))
        SplashController::Instance().LoadProducts(*country,
                                                  [this, productId, sapId] { OpenPredesign(productId, sapId); });
    else
        Fail(PredesignFailure + u"No matching country "_s + countryCode);
}

void DeepLinkingController::OpenPredesign(const QString& productId, const QString& sapId)
{
    DataStore& store = DataStore::Instance();
    const Data::ProductPtr product = store.FindProduct(productId);
    if (!product)
        return Fail(PredesignFailure + u"No matching product %1 for %2"_s.arg(productId, CountryName()));
    store.SetSelectedProduct(product);

    const auto design = std::ranges::find(product->designs, sapId, &Data::Design::sapId);
    if (design == product->designs.end())
        return Fail(PredesignFailure + u"No matching design in %1 for %2"_s.arg(productId, sapId));
    store.SetCurrentDesign((*design)->CreateCopy());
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

void DeepLinkingController::Fail(const QString& message)
{
    Log::Error(message);
    m_deepLinkRequested = false;
    ShowLoading(false);
    GoTo(StateType::Home);
}

} // namespace Helvard::Controllers
