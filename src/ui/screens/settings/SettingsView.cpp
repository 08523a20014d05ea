/*
 * Shows the user's settings and carries out the larger changes: another server mode for
 * developers, emptying the asset cache, and a full reset. UpdateContents rebuilds the shown texts
 * from the data context and the controllers. A new server mode is a pending choice: ChangeAPI
 * moves m_apiModeOnLeave, and RestartInChosenMode applies it on the way out or at the end of a
 * reset. ResetUserData depends on its order, from the data in memory to preferences, files and
 * settings.
 */
#include "ui/screens/settings/SettingsView.h"

#include "app/AppController.h"
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/diagnostics/QualityController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "app/persistence/UserDataRemoval.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "data/design/Design.h"
#include "data/design/FinishReversion.h"
#include "data/store/DataStore.h"
#include "network/BuildSettingsAsset.h"
#include "network/api/ApiRequest.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Failure.h"
#include "platform/core/Guard.h"
#include "platform/io/Preferences.h"
#include "platform/packages/ContentStore.h"
#include "platform/ui/Items.h"
#include "ui/screens/onboarding/Onboarding.h"

namespace Helvard::UI {
namespace {

using namespace Controllers;
using Networking::ApiRequest;
using Networking::ApiRequestMode;

/// The two modes of a developer's own servers are not part of the cycle.
ApiRequestMode NextApiMode(ApiRequestMode mode)
{
    using enum ApiRequestMode;
    switch (mode) {
    case Production: return QA1;
    case QA1: return QA2;
    case QA2: return Offline;
    case Offline: return Production;
    default: return mode;
    }
}

QString GraphicsText(Quality quality)
{
    if (quality < Quality::High)
        return Translate(u"ui-mobile-settings-graphics-settings-normal-option"_s);
    return quality <= Quality::Insane ? Translate(u"ui-mobile-settings-graphics-settings-high-option"_s) : u"???"_s;
}

QString VersionText(bool forDevelopers)
{
    const QString version = Translate(u"ui-mobile-settings-version"_s) + u' ' + BuildInfo::Version();
    if (!forDevelopers)
        return version;
    return u"%1 (%2)\nBuild hash: %3"_s.arg(version, ToString(ApiRequest::Mode()),
                                            DevelopmentUtilities::BuildSettingsAsset::Current().buildCommitHash);
}

/// What would otherwise still be offered although its files are gone. The current design keeps none of the user's
/// finishes either, which would reach a contact request or a save without their files.
void ForgetOwnWork(Data::IDataContext& dataContext)
{
    dataContext.LocalDesigns().clear();
    const Data::DesignPtr design = dataContext.CurrentDesign();
    // Null as well when there is no current design, so the product check in the loop guards both
    // pointers.
    const Data::ProductPtr product = design ? dataContext.FindProduct(design->Product()) : nullptr;
    // A copy, as RemoveFinish in the loop takes entries out of the collection it came from.
    const auto finishes = dataContext.CustomFinishes();
    for (const auto& [id, finish] : finishes) {
        dataContext.RemoveFinish(id);
        if (product)
            Data::RevertFinish(*design, *product, id);
    }
}

} // namespace

void SettingsView::OnCreate()
{
    Connect(&Require(m_qualityAutodetect, "quality detection"), &QualityAutodetectContainer::OnResultsConfirm, this,
            &SettingsView::UpdateContents);
}

void SettingsView::Enable(Data::IDataContext& dataContext)
{
    // Stored before Enable, which reaches UpdateContents and needs the context there. The view
    // keeps a bare pointer, so the context has to outlive its use here.
    m_dataContext = &dataContext;
    Enable();
}

void SettingsView::Enable()
{
    // Both start from the mode in force, which drops a choice left from an earlier visit.
    m_apiModeOnEntry = m_apiModeOnLeave = ApiRequest::Mode();
    ViewBehaviour::Enable();
    UpdateContents();
}

void SettingsView::UpdateContents()
{
    const Data::UserSettings& user = Require(m_dataContext, "data context").UserSettings();
    const std::optional<Data::Role>& role = user.marineMode ? user.marineRole : user.role;
    const std::optional<Data::Country> country = user.Country();
    const QualityController& quality = QualityController::Instance();

    m_marine = user.marineMode;
    m_roleText = role ? Translate(role->name) : QString();
    m_languageText = Translate(u"lang-"_s + user.LanguageCode());
    m_locationText = country ? Translate(u"country-"_s + country->alpha3) : QString();
    m_modeText = Translate(m_marine ? u"ui-mobile-marine-settings-marine-selection"_s
                                    : u"ui-mobile-marine-settings-buildings-selection"_s);
    m_graphicsText = GraphicsText(quality.CurrentQuality());
    m_graphicsOffered = quality.QualityControlEnabled();
    m_versionText = VersionText(m_developerMode);
    emit contentsChanged();
    // Comes after the signal, by which the QML side learns of the new texts that the layout has to
    // fit.
    LayOutNow(*this);
}

void SettingsView::OnBackPressed()
{
    // Four presses of ChangeAPI lead from Production back to Production, so no restart follows.
    if (m_apiModeOnLeave == m_apiModeOnEntry)
        AppController::Instance().SetState(StateType::Home, true);
    else
        RestartInChosenMode();
}

void SettingsView::RestartInChosenMode()
{
    // Switched before anything is fetched again, so that the reload below uses the new mode. What
    // was kept from the old one is dropped in between.
    ApiRequest::SetMode(m_apiModeOnLeave);
    Log::Info(u"Mode change from %1 to %2"_s.arg(ToString(m_apiModeOnEntry), ToString(m_apiModeOnLeave)));
    Data::DataStore::Instance().NullifyCache();
    DeleteSavedProducts();
    ClearAssetCache();
    AppController::Instance().SetState(StateType::Splash);
    // Without a country, as after a reset, the start-up run leads to onboarding, whose end loads the products.
    if (Onboarding::User().Country())
        Onboarding::ReloadProducts(StateType::Settings, StateType::Home);
}

void SettingsView::OnDeveloperModePress()
{
    // The count goes up inside the log call, so this line cannot be removed without stopping the
    // count.
    Log::Info(u"Devmode press %1"_s.arg(++m_developerModePresses));
    if (m_developerModePresses < m_pressesToDeveloperMode)
        return;
    // Counted afresh, so the same number of presses turns the mode off again. With a threshold of
    // 5, say, presses 5 and 10 toggle it.
    m_developerModePresses = 0;
    ToggleDeveloperMode(!m_developerMode);
}

void SettingsView::ToggleDeveloperMode(bool isOn)
{
    m_developerMode = isOn;
    UpdateContents();
    Log::Info(u"Toggled developermode "_s + (isOn ? u"on"_s : u"off"_s));
}

void SettingsView::ChangeAPI()
{
    if (m_apiModeOnLeave == ApiRequestMode::Localhost)
        Log::Error(u"Api mode set to localhost"_s);
    // Just noted here; requests keep their mode until the view is left or the user data is reset.
    m_apiModeOnLeave = NextApiMode(m_apiModeOnLeave);
    UpdateContents();
}

void SettingsView::ClearAssetCache()
{
    // The restart in another mode passes through here too, so it shows the same toast and, on
    // success, the same overlay.
    const bool cleared = Packages::ContentStore::Instance().ClearCache();
    ToastController::Instance().ShowToast(cleared ? MessageId::CacheClearedSuccesfully
                                                  : MessageId::CacheClearingFailed);
    if (cleared)
        OverlayController::Instance().ToggleOverlay(OverlayType::GenericOK, true);
}

void SettingsView::ResetUserData()
{
    Data::IDataContext& dataContext = Require(m_dataContext, "data context");
    ErrorLoggingController::Instance().HaltLogging();
    ForgetOwnWork(dataContext);

    Preferences::Instance().DeleteAll();
    Preferences::Instance().Save();
    Log::Info(u"Cleared user choices"_s);

    // A failure does not stop the reset: the remaining steps still run, and the flag picks the
    // message at the end.
    const bool deletedAll = DeleteUserFiles();
    SaveController::Instance().Initialize();
    ErrorLoggingController::Instance().ContinueLogging();
    // Else the next save of a choice would write the deleted ones back.
    dataContext.SetUserSettings({});
    // Comes after the settings are emptied and before the texts are built, so that these come out
    // in the language of the fresh state.
    Onboarding::LoadLanguage();
    UpdateContents();
    if (deletedAll) {
        Log::Info(u"Cleared cache"_s);
        OverlayController::Instance().ToggleOverlay(OverlayType::GenericOK, true);
    } else {
        ToastController::Instance().ShowToast(MessageId::GenericError);
    }

    // With no country the app has nothing to offer but a first start: whatever is made now would be stored for no
    // country, and the products loaded would be another country's.
    if (m_apiModeOnLeave != m_apiModeOnEntry)
        RestartInChosenMode();
    else
        AppController::Instance().SetState(StateType::OnboardingMarineMode);
}

void SettingsView::ShowLogViewer()
{
    AppController::Instance().SetState(StateType::LogViewer);
}

} // namespace Helvard::UI
