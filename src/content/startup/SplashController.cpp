/*
 * Takes the app from the splash screen to its next state, and later reloads the products for a
 * country on request. `Initialize` sets up the services and launches `Run`, which refreshes the
 * saved data, reads it into the data store, loads the saved country's products and the languages,
 * and then picks the state. `LoadProducts` launches `Reload`, which uses the same fetcher and
 * reader but can still turn back until the new products are set. Both may run at once on the same
 * data store, so lists are copied before a wait, and the app's state is asked for again after one.
 */
#include "content/startup/SplashController.h"

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "app/services/NetworkUiMessageController.h"
#include "app/services/OverlayController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/startup/ReferenceData.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "network/tree/DirectoryTree.h"
#include "platform/core/Settings.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/ContentStore.h"
#include "platform/ui/Screen.h"
#include "rules/RulesController.h"
#include "scene/assets/AssetManager.h"

#include <algorithm>
#include <functional>

namespace Helvard::Controllers {
namespace {

using Data::DataStore;
using States::StateType;

// Asks the store, because `LoadProductList` returns no result and may leave a list there that is
// too short.
bool HasEnoughProducts()
{
    return DataStore::Instance().AvailableProducts().size() >= Content::ProductFetcher::FewestProducts;
}

// A copy of the first group with a region that lists the country, or nothing when there is no such
// group.
std::optional<Data::RegionGroup> RegionGroupOf(const Data::Country& country)
{
    for (const Data::RegionGroup& group : DataStore::Instance().RegionGroups()) {
        for (const Data::Region& region : group.regionReferences) {
            if (std::ranges::find(region.countries, country) != region.countries.end())
                return group;
        }
    }
    return std::nullopt;
}

} // namespace

SplashController::SplashController() : m_settings(Settings::Instance().Section<Content::LoaderSettings>("loader")) {}

// The routines use members of this object, so they are stopped before the members go.
SplashController::~SplashController()
{
    StopRoutines(this);
}

// `SaveController` is set up before the root of the directory tree is taken from its assets path.
// `Run` is launched last, when these services are ready.
void SplashController::Initialize()
{
    const QSize screen = UI::Screen::Size();
    Log::Info(u"Phone screen size: %1, %2"_s.arg(screen.width()).arg(screen.height()));
    SaveController::Instance().Initialize();
    Networking::DirectoryTree::RootPath = SaveController::AssetsPath();
    AssetDownloadManager::Instance().Initialize();
    NetworkUiMessageController::Instance().Initialize();
    Launch(Run());
}

bool SplashController::IsLoading() const
{
    return std::ranges::any_of(m_loads, &RoutineHandle::IsRunning);
}

// May still be true when `IsLoading` is already false: it covers work that a wait has given up on,
// be it product requests in the fetcher or steps of the start-up.
bool SplashController::IsRefreshing() const
{
    return m_fetcher.IsRefreshing() || std::ranges::any_of(m_lateSteps, &RoutineHandle::IsRunning);
}

void SplashController::SetConnectionSlow(bool slow)
{
    // A repeated value ends here, so the signal tells of changes only. Where languages are loaded
    // below, the code comes from the saved settings, as the store may not have them yet.
    if (m_connectionSlow == slow)
        return;
    m_connectionSlow = slow;
    // The note may come before the run has loaded any texts.
    if (slow && !LocalizationController::Instance().LocalizationLoaded())
        m_languages.LoadLanguages(SaveController::LoadUserSettings().LanguageCode(),
                                  Content::LanguageLoader::FallbackLanguage);
    emit ConnectionSlowChanged();
}

// Ended handles are dropped before the new one is added. Nothing here stops a second load from
// running beside the first.
void SplashController::Launch(Routine routine)
{
    std::erase_if(m_loads, std::not_fn(&RoutineHandle::IsRunning));
    m_loads.push_back(StartRoutine(std::move(routine)));
}

// The order follows from what each step reads: the refresh comes before the reading, so that
// answers in time count at once, and the settings must be in the store before the saved country
// and the user's language are looked up there. One `standIn` serves all the waits of a run, so
// they draw on the same patience.
Routine SplashController::Run()
{
    // Taken at the start, so that the wait below asks for a round finished during this run: from
    // 3, it waits for 4.
    const int roundsBefore = m_splashRounds;
    Content::StandIn standIn;
    SetConnectionSlow(false);
    Connect(&standIn, &Content::StandIn::ConnectionSlow, this, [this] { SetConnectionSlow(true); });

    co_await RefreshReferenceData(standIn);
    Content::ReadReferenceListsAndSettings();
    co_await LoadSavedCountry(standIn);
    Content::ReadBuildingTypes();
    co_await LoadLanguages(standIn);
    CheckContent();
    emit DataLoaded();
    co_await NextFrame{};
    Log::Info(u"Total time used for network requests: %1 sec"_s.arg(m_backend.TotalTimePassedInNetworkRequests()));

    // A reload beside this run may have left the splash screen, and a hidden animation finishes no round.
    co_await Until([&] {
        return !m_splashAnimation || m_splashRounds > roundsBefore ||
               !AppController::Instance().IsEnabledState(StateType::Splash);
    });
    co_await LeaveSplashScreen(standIn.PatienceLeft());
    m_startupLoaded = true;
}

Routine SplashController::RefreshReferenceData(Content::StandIn& standIn)
{
    // Whatever the back end sent a start before stands in for what it is slow to send now.
    const bool saved = Content::ReferenceDataSaved();
    // `saved` is settled before any request goes out, since a refresh creates the files it looks
    // for. If it is false, as on a first start, the waits below last until their steps have ended.
    co_await TestConnection(standIn, saved);
    if (m_backend.CallsDisabled())
        Log::Error(u"Backend calls are disabled in this build"_s);
    SaveController::LoadLastVersionInfo();

    if (m_backend.IsReachable()) {
        Log::Info(u"Checking for app updates from backend"_s);
        co_await AwaitRefresh(m_backend.LoadVersionUpdate(), standIn, saved, u"The version check"_s);
    }
    // Asked once more, because the version check may have changed it.
    if (m_backend.IsReachable())
        co_await AwaitRefresh(Content::LoadMiscellaneousData(m_backend), standIn, saved, u"The reference data"_s);
}

Routine SplashController::TestConnection(Content::StandIn& standIn, bool saved)
{
    bool late = false;
    co_await AwaitRefresh(m_backend.TestConnection(), standIn, saved, u"The connection test"_s, &late);
    // Until it answers, the requests are sent, and whatever they bring in time is taken.
    if (late)
        m_backend.SetReachable(true);
}

// Runs `step` as a routine of its own under `m_refreshes`, so that giving up the wait does not end
// it. With `saved` false the wait has no bound. `late`, when given, must stay valid until this
// routine ends, and tells whether the step was still running then.
Routine SplashController::AwaitRefresh(Routine step, Content::StandIn& standIn, bool saved, QString name, bool* late)
{
    std::erase_if(m_lateSteps, std::not_fn(&RoutineHandle::IsRunning));
    const RoutineHandle refresh = Helvard::StartRoutine(&m_refreshes, std::move(step));
    const Content::StandIn::Waiting waiting(
        standIn, [&refresh] { return !refresh.IsRunning(); }, saved);
    co_await waiting;
    if (refresh.IsRunning()) {
        Log::Warning(name + u" is late: what is saved stands in, and what comes is kept for the next start"_s);
        // The handle is kept for `IsRefreshing`; the step itself belongs to `m_refreshes`.
        m_lateSteps.push_back(refresh);
    }
    if (late)
        *late = refresh.IsRunning();
}

Routine SplashController::LoadSavedCountry(Content::StandIn& standIn)
{
    // Nothing is taken from the built-in list; reading it shows a build that lacks it. One that the content host
    // lists and has not sent yet is not lacking.
    const QString builtInList =
        m_settings.usePrunedProductList ? u"products-minimal.json"_s : SaveController::ProductHeadersFile;
    if (Packages::ContentStore::Instance().IsAtHand(Packages::KeyPrefix + builtInList))
        Assets::AssetManager::LoadText(builtInList);

    DataStore& store = DataStore::Instance();
    if (const auto country = store.SelectedCountry()) {
        co_await m_fetcher.LoadProductList(country->name, standIn);
        if (HasEnoughProducts()) {
            co_await FetchAndLoadProducts(country->name, standIn);
            store.SetSelectedRegions(RegionGroupOf(*country));
        } else {
            Log::Warning(u"No available products for previous selection"_s);
            store.UserSettings().ClearSettings();
        }
    }

    // The marine market's country outlasts the clearing.
    if (const auto country = store.SelectedCountry(); country && store.Products().empty()) {
        // Also reached when the pass above has left the store without a product, which gives the
        // same country a second attempt.
        Log::Info(u"Starting initialization time product parsing"_s);
        co_await FetchAndLoadProducts(country->name, standIn);
    }
}

// `headers` is a copy, so fetching and reading go over the same products even if a reload beside
// this run replaces the store's list in between. Fetching comes first, so that the reader finds
// the new documents on disk.
Routine SplashController::FetchAndLoadProducts(QString country, Content::StandIn& standIn)
{
    const std::vector<Data::ProductHeader> headers = DataStore::Instance().AvailableProducts();
    co_await m_fetcher.FetchProductsFromBackend(headers, country, standIn);
    co_await m_reader.LoadAllProductsParallel(headers, country);
}

Routine SplashController::LoadLanguages(Content::StandIn& standIn)
{
    emit OnNewLoadingStatus(u"Fetching language data"_s, false);
    // Lets a frame pass, so that the new status can be drawn before the work goes on.
    co_await NextFrame{};

    m_languages.SetTargetLocalizedLanguage(DataStore::Instance().UserSettings().LanguageCode());
    if (m_backend.IsReachable()) {
        const double startedAt = FrameLoop::Instance().RealTime();
        // Bounded only when a translation list is already saved; without one there is nothing to
        // stand in, and the update is awaited to its end.
        co_await AwaitRefresh(Content::LanguageLoader::TryUpdateLanguageFiles(), standIn,
                              SaveController::LoadTranslationList().has_value(), u"The translation update"_s);
        m_backend.UpdateBackendReachability(startedAt);
    }
    // Runs in every case, also without a back end or when the update is late.
    m_languages.ApplyLanguages();
}

// Starts the update of the assets without awaiting it, so the start-up is not held up by
// downloads. Without products there is nothing to check.
void SplashController::CheckContent()
{
    if (!m_backend.Answers())
        return;
    const double startedAt = FrameLoop::Instance().RealTime();
    if (DataStore::Instance().Products().empty()) {
        Log::Warning(u"Product selection was null"_s);
    } else {
        Log::Info(u"Checking assets for selected country's products..."_s);
        AssetDownloadManager::Instance().StartAssetUpdate();
    }
    m_backend.UpdateBackendReachability(startedAt);
}

// Three ways out, tried in this order: the test design in the development host, the home screen,
// onboarding. The first applies even when onboarding is not done. Rules are loaded for the first
// two only, with `standInSeconds` as what is left of the run's patience.
Routine SplashController::LeaveSplashScreen(double standInSeconds) const
{
    AppController& app = AppController::Instance();
    const DataStore& store = DataStore::Instance();
    if (app.IsDevelopmentHost() && m_settings.skipToTestProductInEditor && !store.Products().empty()) {
        co_await RulesController::Instance().LoadRulesFiles(standInSeconds);
        OpenTestDesign();
    } else if (store.UserSettings().CurrentModeOnboardingDone()) {
        // A reload beside this run has gone on with the same products and their rules, and the user may have gone
        // further since, also while the rules were on their way.
        if (!app.IsEnabledState(StateType::Splash))
            co_return;
        co_await RulesController::Instance().LoadRulesFiles(standInSeconds);
        if (app.IsEnabledState(StateType::Splash))
            app.SetState(StateType::Home);
    } else {
        Log::Info(u"Onboarding not done, going to onboarding"_s);
        app.SetState(StateType::OnboardingMarineMode);
    }
}

// Needs at least one product in the store, because `front` is taken when the name is not found;
// `LeaveSplashScreen` sees to that.
void SplashController::OpenTestDesign() const
{
    Log::Info(u"Skipping to test prod"_s);
    DataStore& store = DataStore::Instance();
    const Data::ProductPtr named = store.FindProduct(m_settings.testProduct);
    const Data::ProductPtr product = named ? named : store.Products().front();
    store.SetSelectedProduct(product);

    const auto& designs = product->Designs();
    // An unknown name falls back on the first design. A product without designs gives null, which
    // `Require` turns down below.
    const Data::DesignPtr design =
        designs.Get(m_settings.testDesign, designs.empty() ? nullptr : designs.begin()->second);
    // A clone, so that changes to the current design leave the product's own design as it is.
    store.SetCurrentDesign(Require(design, "design of the test product").Clone());
    AppController::Instance().SetState(StateType::Design);
}

// Goes to `to` on success and back to `from` on failure; the reason for the failure is not passed
// on.
void SplashController::LoadProducts(StateType from, StateType to, const QString& country)
{
    LoadProducts(
        country, [to] { AppController::Instance().SetState(to); },
        [from](const QString&) { AppController::Instance().SetState(from); });
}

// Returns without waiting for the load. The callbacks are called later by the routine, so whatever
// they refer to must live until then.
void SplashController::LoadProducts(const QString& country, std::function<void()> onSuccess,
                                    std::function<void(const QString&)> onFailure, ProductCheck check)
{
    Launch(Reload(country, std::move(onSuccess), std::move(onFailure), std::move(check)));
}

// The products in use stay in the store until `SetProducts`, so up to there a failure has to put
// back only the list of available products. `check` may refuse the new products by returning a
// reason.
Routine SplashController::Reload(QString country, std::function<void()> onSuccess,
                                 std::function<void(const QString&)> onFailure, ProductCheck check)
{
    OverlayController& overlays = OverlayController::Instance();
    DataStore& store = DataStore::Instance();
    // The list is put back and the overlay closed before the callback, so `onFailure` finds the
    // store and the screen as they were.
    const auto fail = [&](const QString& reason, std::vector<Data::ProductHeader> previousList) {
        store.SetAvailableProducts(std::move(previousList));
        overlays.ToggleOverlay(OverlayType::GenericLoading, false);
        if (onFailure)
            onFailure(reason);
    };

    overlays.ToggleOverlay(OverlayType::GenericLoading, true);
    Content::StandIn standIn;
    co_await TestConnection(standIn, Content::ReferenceDataSaved());
    // Taken before `LoadProductList` overwrites the list in the store.
    std::vector<Data::ProductHeader> previousList = store.AvailableProducts();
    co_await m_fetcher.LoadProductList(country, standIn);
    // With 1 product on offer, 1 < 2 ends the reload here, and the previous list returns.
    if (!HasEnoughProducts())
        co_return fail(country + u" offers fewer than two products"_s, std::move(previousList));

    Log::Info(u"Loading new product set"_s);
    // Cached before they are replaced, so that a return to them need not read them again.
    store.CacheUnusedProducts(store.Products());
    if (!m_backend.IsReachable())
        Content::BackendStatus::ScheduleErrorToast(u"Could not fectch products from backend"_s);
    const std::vector<Data::ProductHeader> headers = store.AvailableProducts();
    co_await m_fetcher.FetchProductsFromBackend(headers, country, standIn);
    // Read into a local, so that `check` sees the new products while the store still has the old
    // ones.
    std::vector<Data::ProductPtr> products;
    co_await m_reader.ReadAllProductsParallel(headers, country, products);
    if (const std::optional<QString> refused = check ? check(products) : std::nullopt) {
        // Read once, they need not be read again.
        store.CacheUnusedProducts(products);
        co_return fail(*refused, std::move(previousList));
    }
    Content::ProductReader::SetProducts(std::move(products));

    // The rules are loaded after the new products are set and before the overlay goes, so
    // `onSuccess` runs with both steps done.
    co_await RulesController::Instance().LoadRulesFiles(standIn.PatienceLeft());
    overlays.ToggleOverlay(OverlayType::GenericLoading, false);
    AssetDownloadManager::Instance().StartAssetUpdate();
    if (onSuccess)
        onSuccess();
}

} // namespace Helvard::Controllers
