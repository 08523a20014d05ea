/*
 * Checks the user's review history against limits from the settings and either logs why a request
 * is dropped or lets it pass. The time is read once per request and used for both the check and
 * the record. The history lives in the data store's user settings and is saved through
 * `SaveController`.
 */
#include "app/services/StoreReviewController.h"

#include "app/AppController.h"
#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "app/persistence/SaveController.h"
#include "data/reference/UserSettings.h"
#include "data/store/DataStore.h"
#include "platform/core/Settings.h"

#include <QDateTime>

namespace Helvard::Controllers {
namespace {

struct ReviewSettings {
    int reviewPromptFrequencyInDays = 7;
    bool forcePromptAlways = false;
    int maxReviewRequests = 3;

    HELVARD_JSON_RECORD(ReviewSettings, reviewPromptFrequencyInDays, forcePromptAlways, maxReviewRequests)
};

void RecordReview(std::int64_t now)
{
    Data::UserSettings& user = Data::DataStore::Instance().UserSettings();
    user.lastReviewPromptTime = now;
    // From now on `ReasonsToDismiss` names this as a reason, so later requests pass only when
    // prompts are forced.
    user.reviewed = true;
    ++user.reviewsRequested;
    SaveController::SaveLastReviewRequestInfo();
}

} // namespace

StoreReviewController::StoreReviewController()
{
    const auto settings = Settings::Instance().Section<ReviewSettings>("storeReview");
    m_reviewPromptFrequencyInDays = settings.reviewPromptFrequencyInDays;
    m_maxReviewRequests = settings.maxReviewRequests;
    m_forcePromptAlways = settings.forcePromptAlways;
}

void StoreReviewController::RequestReview() const
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    // The force setting overrides all the reasons together, not just the delay.
    if (const QStringList reasons = ReasonsToDismiss(now); !m_forcePromptAlways && !reasons.isEmpty())
        return Log::Info(u"Review request dismissed: "_s + reasons.join(u", "));

    Log::Info(u"Showing store review prompt"_s);
    // Only this branch changes the history. The other one shows a message, if there is a screen
    // for it.
    if (AppController::Instance().EditorDevelopmentSetup())
        RecordReview(now);
    else if (auto* screenLog = Utilities::DevelopmentBuildErrorScreen::Find())
        screenLog->ShowMessage(u"Requested apple review"_s, LogLevel::Log);
}

QStringList StoreReviewController::ReasonsToDismiss(std::int64_t now) const
{
    const Data::UserSettings& user = Data::DataStore::Instance().UserSettings();
    // Every reason is collected instead of stopping at the first, so one log line tells them all.
    QStringList reasons;
    if (user.reviewed)
        reasons.append(u"User has reviewed/dismissed"_s);
    // With 7 days the delay is 604800 seconds: after a prompt at 1000000 a request is held back up
    // to and including 1604800 and passes this test from 1604801.
    if (now <= user.lastReviewPromptTime + m_reviewPromptFrequencyInDays * SECONDS_IN_DAY)
        reasons.append(u"Prompt delay has not expired"_s);
    if (user.reviewsRequested > m_maxReviewRequests)
        reasons.append(u"Max reviews requested"_s);
    return reasons;
}

} // namespace Helvard::Controllers
