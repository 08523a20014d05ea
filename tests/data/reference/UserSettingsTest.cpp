/*
 * Checks how stored settings become live ones: ids are resolved against the known roles, marine
 * roles and countries, and onboarding counts as done only if they resolve. The ordinary and the
 * marine market keep separate roles and separate onboarding states, and marineMode chooses which
 * state is current.
 */
#include "data/reference/UserSettings.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Helvard::Data {
namespace {

UserSettings Loaded(const StoredSettings& stored)
{
    UserSettings settings;
    settings.LoadSettings(stored, {{u"architect"_s}}, {{u"shipyard"_s}}, {{u"Norway"_s, u"NOR"_s}});
    return settings;
}

TEST(UserSettings, OnboardingIsDoneOnlyWhenTheStoredIdsResolve)
{
    const StoredSettings complete{.roleID = u"architect"_s, .countryAlpha3 = u"NOR"_s, .legalAgreed = true};
    const UserSettings settings = Loaded(complete);
    ASSERT_TRUE(settings.CurrentModeOnboardingDone());
    EXPECT_EQ(settings.Country()->name, u"Norway"_s);
    EXPECT_FALSE(settings.MarineOnboardingDone());

    // One id at a time is made stale. "shipyard" is a known marine role, so the first round also
    // shows that it does not pass as an ordinary role.
    for (QString StoredSettings::*id : {&StoredSettings::roleID, &StoredSettings::countryAlpha3}) {
        StoredSettings stale = complete;
        stale.*id = u"shipyard"_s;
        EXPECT_FALSE(Loaded(stale).OnboardingDone());
    }
}

TEST(UserSettings, TheMarineMarketNeedsNoCountry)
{
    UserSettings settings = Loaded({.legalAgreed = true, .marineMode = true, .marineRoleID = u"shipyard"_s});
    EXPECT_EQ(settings.Country(), Country::Marine());
    EXPECT_TRUE(settings.CurrentModeOnboardingDone());
    EXPECT_FALSE(settings.OnboardingDone());

    // Only the mode changes, yet onboarding is open again, because the ordinary market needs a
    // role and a country of its own.
    settings.marineMode = false;
    EXPECT_FALSE(settings.CurrentModeOnboardingDone());
}

TEST(UserSettings, ClearingKeepsTheMarketAndThePromptCounters)
{
    // The values are given by position, so they depend on the order of the fields in
    // StoredSettings.
    UserSettings settings = Loaded({u"architect"_s, u"NOR"_s, true, u"de"_s, 1, 2, true, 3, true, u"shipyard"_s});
    EXPECT_EQ(settings.LanguageCode(), u"de"_s);

    settings.ClearSettings();
    EXPECT_EQ(settings.LanguageCode(), u"en"_s);
    // Joined with "or", so a single value left behind fails the check.
    EXPECT_FALSE(settings.role || settings.marineRole || settings.country || settings.legalAccepted);
    EXPECT_TRUE(settings.marineMode && settings.reviewed);
    EXPECT_EQ(settings.lastReviewPromptTime, 2);
    EXPECT_EQ(settings.reviewsRequested, 3);
}

} // namespace
} // namespace Helvard::Data
