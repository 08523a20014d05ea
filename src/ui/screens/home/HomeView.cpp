/*
 * Serves the start screen: it offers an update, publishes which contents suit the user, and leads
 * on to the products or to web pages. Enabling it settles the update prompt first and then the
 * contents, which depend on the country, the kind of device and the marine setting. The choice
 * between new and existing buildings travels to the next screen through the shared `DataStore`.
 */
#include "ui/screens/home/HomeView.h"

#include "app/AppController.h"
#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "app/persistence/SaveController.h"
#include "app/services/HapticsController.h"
#include "data/store/DataStore.h"
#include "network/api/ApiRequest.h"
#include "platform/core/BuildInfo.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/screens/common/WebLinks.h"
#include "ui/toolkit/links/WebAddress.h"

#include <QDateTime>

#include <algorithm>

namespace Helvard::UI {
namespace {

using Data::DataStore;

constexpr std::int64_t SecondsInDay = 86400;

void ChooseSolution(bool modernization)
{
    // Set before the state changes, so the screen that opens already finds the choice.
    DataStore::Instance().SetModernizationSelected(modernization);
    AppController::Instance().SetState(StateType::ProductElevatorSolution);
}

} // namespace

bool IsNewerVersion(const QString& latest, const QString& installed)
{
    const QStringList latestParts = latest.split(u'.');
    const QStringList installedParts = installed.split(u'.');
    // A missing part counts as 0, which makes "2" and "2.0" equal. So does a part that is not a
    // number, because `toInt` returns 0 for it.
    const auto number = [](const QStringList& parts, qsizetype i) { return i < parts.size() ? parts[i].toInt() : 0; };
    for (qsizetype i = 0; i < std::max(latestParts.size(), installedParts.size()); ++i) {
        const int latestPart = number(latestParts, i);
        const int installedPart = number(installedParts, i);
        // The first differing part decides. "1.10" is newer than "1.9" because 10 exceeds 9 as a
        // number, though it would sort lower as text.
        if (latestPart > installedPart)
            return true;
        if (latestPart < installedPart) {
            if (auto* developmentLog = Utilities::DevelopmentBuildErrorScreen::Find()) {
                developmentLog->ShowMessage(u"%1 API version is older than app %2 vs %3"_s.arg(
                    ToString(Networking::ApiRequest::Mode()), latest, installed));
            }
            return false;
        }
    }
    return false;
}

void HomeView::Enable(Data::IDataContext& dataContext)
{
    Enable();
    PromptForUpdate(dataContext);
    const Data::UserSettings& user = dataContext.UserSettings();
    // Without a chosen country, a default-constructed `Country` supplies the modernization flag.
    SetContentType(user.Country().value_or(Data::Country{}).hasModernizationOffering, MobileDeviceType::IsTablet(),
                   user.marineMode);
}

void HomeView::BackButtonPressed()
{
    Log::Info(u"Leaving app"_s);
    Window::Instance().Quit();
}

void HomeView::SetContentType(bool modernization, bool tabletDevice, bool marine)
{
    m_modernization = modernization;
    m_tabletDevice = tabletDevice;
    m_marine = marine;
    emit contentTypeChanged();
    Log::Info(u"Set home contents: %1 | %2 | %3"_s.arg(modernization ? u"Modernization"_s : u"No modernization"_s,
                                                       tabletDevice ? u"Tablet"_s : u"Phone"_s,
                                                       marine ? u"Marine"_s : u"Buildings"_s));
}

void HomeView::NewBuildingDesignPressed()
{
    ChooseSolution(false);
}

void HomeView::ExistingBuildingDesignPressed()
{
    ChooseSolution(true);
}

void HomeView::PrivacyPolicyPressed()
{
    const DataStore& store = DataStore::Instance();
    const QString alpha3 = store.SelectedCountry().value_or(Data::Country{}).alpha3;
    // An empty address means there is no statement to show, and the press then does nothing.
    if (const QString address = PrivacyStatementAddress(store, alpha3); !address.isEmpty())
        OpenOrCopyWebAddress(address);
}

void HomeView::LegalPressed()
{
    OpenOrCopyWebAddress(WebLinks::Current().legalNotice);
}

void HomeView::UpdatePressed()
{
    OpenOrCopyWebAddress(WebLinks::Current().appUpdate);
}

void HomeView::PromptForUpdate(Data::IDataContext& dataContext)
{
    GenericConfirmationPrompt& prompt = Require(m_versionPrompt, "version prompt");
    Data::UserSettings& user = dataContext.UserSettings();
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    // With a frequency of 7 days the prompt is due again once more than 604800 seconds have
    // passed. The development setup skips this interval, but still needs a newer version.
    const bool due = now > user.lastUpdatePromptTime + m_updatePromptFrequencyInDays * SecondsInDay ||
                     AppController::Instance().EditorDevelopmentSetup();
    if (!IsNewerVersion(dataContext.LatestVersion(), BuildInfo::Version()) || !due)
        return prompt.HidePrompt();

    Log::Info(
        u"Latest version is %1 which differs from build %2"_s.arg(dataContext.LatestVersion(), BuildInfo::Version()));
    prompt.ShowPrompt();
    Controllers::HapticsController::Instance().Vibrate(HapticKind::Warning);
    // Recorded only when the prompt is really shown, so a visit without one does not postpone the
    // next. The settings must hold the new time before it is saved.
    user.lastUpdatePromptTime = now;
    Controllers::SaveController::SaveLastUpdatePromptTime();
}

} // namespace Helvard::UI
