/*
 * Checks when a store review is requested and what the request leaves behind. The controller takes
 * no arguments: a test writes the user settings in the shared data store, calls RequestReview, and
 * reads the answer from the log or from the saved preferences.
 */
#include "app/AppController.h"
#include "app/persistence/SaveController.h"
#include "app/services/StoreReviewController.h"
#include "data/reference/UserSettings.h"
#include "data/store/DataStore.h"
#include "support/TestPlatform.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace Helvard::Controllers {
namespace {

TEST(StoreReviewTest, AsksOnlyWhenNothingSpeaksAgainstIt)
{
    struct Case {
        int daysAgo;
        bool reviewed;
        int requests;
        QString answer;
    };
    const QString dismissed = u"Review request dismissed: "_s;
    // The cases bracket the limits: 8 days since the last prompt is long enough and 6 is not, 3
    // earlier requests are accepted and 4 are not. The last case breaks all three rules and
    // expects every reason in one message, in this order.
    const std::vector<Case> cases{
        {8, false, 3, u"Showing store review prompt"_s},
        {6, false, 0, dismissed + u"Prompt delay has not expired"_s},
        {8, false, 4, dismissed + u"Max reviews requested"_s},
        {0, true, 4, dismissed + u"User has reviewed/dismissed, Prompt delay has not expired, Max reviews requested"_s},
    };
    Testing::TestPlatform platform;
    const AppController app;
    Data::DataStore store;
    const StoreReviewController reviews;
    for (const Case& tried : cases) {
        Data::UserSettings& user = store.UserSettings();
        user.lastReviewPromptTime = QDateTime::currentDateTimeUtc().addDays(-tried.daysAgo).toSecsSinceEpoch();
        user.reviewed = tried.reviewed;
        user.reviewsRequested = tried.requests;
        // Cleared for each case, since the check below compares the whole list of messages.
        platform.log.Clear();
        reviews.RequestReview();
        EXPECT_EQ(platform.log.Messages(LogLevel::Log), QStringList{tried.answer});
        EXPECT_EQ(user.reviewsRequested, tried.requests);
    }
}

TEST(StoreReviewTest, TheDevelopmentHostStoresThatItHasAsked)
{
    Testing::TestPlatform platform(R"({"app": {"runEditorAsDebugBuild": true}})");
    const AppController app(Setup::DevelopmentHost);
    Data::DataStore store;
    const StoreReviewController reviews;

    reviews.RequestReview();

    // Read back through SaveController, not from the store in memory, so the test fails if the
    // request changes the settings without saving them. The count goes from nothing to 1.
    const Data::UserSettings stored = SaveController::LoadUserSettings();
    EXPECT_TRUE(stored.reviewed);
    EXPECT_EQ(stored.reviewsRequested, 1);
    EXPECT_GT(stored.lastReviewPromptTime, 0);
}

} // namespace
} // namespace Helvard::Controllers
