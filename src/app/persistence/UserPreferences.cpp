/*
 * Moves settings between the app's live objects and the key-value preferences. A save first sets
 * its values in the shared `Preferences` instance and then calls `Save`, whose result it passes
 * on. A load reads the same keys and replaces unusable numbers before they reach the data store or
 * the quality service. Flags are written as 0 or 1.
 */
#include "app/persistence/UserPreferences.h"

#include "app/diagnostics/QualityController.h"
#include "data/store/DataStore.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/io/Preferences.h"

#include <cmath>
#include <cstdint>

namespace Helvard::Controllers {
namespace {

using Data::DataStore;
using Data::UserSettings;

/// 0 for a stored number that is no time.
std::int64_t WholeSeconds(float seconds)
{
    // Converting a float beyond the range of a 64-bit integer is undefined behaviour. That range
    // ends near 9.2e18, so this limit stays well inside it. Infinity and NaN fail the comparison
    // as well and give 0.
    constexpr float Limit = 1e18F;
    return std::abs(seconds) < Limit ? static_cast<std::int64_t>(seconds) : 0;
}

} // namespace

bool UserPreferences::SaveUserSettings(const UserSettings& settings)
{
    Preferences& store = Preferences::Instance();
    // A choice that is not made is written as an empty text, here and for the country and the
    // marine role, so that it replaces an id stored earlier.
    store.SetString(UserSettings::ROLE_KEYWORD, settings.role ? settings.role->id : u""_s);
    store.SetString(UserSettings::COUNTRY_KEYWORD, settings.country ? settings.country->alpha3 : u""_s);
    store.SetString(UserSettings::LANGUAGE_KEYWORD, settings.LanguageCode());
    store.SetInt(UserSettings::LEGAL_KEYWORD, settings.legalAccepted ? 1 : 0);
    store.SetInt(UserSettings::MARINE_KEYWORD, settings.marineMode ? 1 : 0);
    store.SetString(UserSettings::MARINE_ROLE_KEYWORD, settings.marineRole ? settings.marineRole->id : u""_s);
    if (!store.Save())
        return false;
    Log::Info(u"Saved onboarding settings"_s);
    return true;
}

UserSettings UserPreferences::LoadUserSettings()
{
    const Preferences& store = Preferences::Instance();
    // A flag is true only for a stored 1; every other number reads as false. The prompt times come
    // back from floats, so they pass through `WholeSeconds` first.
    const Data::StoredSettings stored{
        .roleID = store.GetString(UserSettings::ROLE_KEYWORD),
        .countryAlpha3 = store.GetString(UserSettings::COUNTRY_KEYWORD),
        .legalAgreed = store.GetInt(UserSettings::LEGAL_KEYWORD) == 1,
        .languageCode = store.GetString(UserSettings::LANGUAGE_KEYWORD),
        .lastUpdatePromptTime = WholeSeconds(store.GetFloat(UserSettings::UPDATE_PROMPT_TIME_KEYWORD)),
        .lastReviewPromptTime = WholeSeconds(store.GetFloat(UserSettings::REVIEW_PROMPT_TIME_KEYWORD)),
        .reviewed = store.GetInt(UserSettings::REVIEWED_KEYWORD) == 1,
        .reviewsRequested = store.GetInt(UserSettings::REVIEW_REQUESTS),
        .marineMode = store.GetInt(UserSettings::MARINE_KEYWORD) == 1,
        .marineRoleID = store.GetString(UserSettings::MARINE_ROLE_KEYWORD),
    };
    const DataStore& data = DataStore::Instance();
    UserSettings settings;
    settings.LoadSettings(stored, data.Roles(), data.MarineRoles(), data.Countries());
    return settings;
}

bool UserPreferences::SaveLastUpdatePromptTime()
{
    const UserSettings& settings = DataStore::Instance().UserSettings();
    Preferences& store = Preferences::Instance();
    // A float keeps 24 significant bits, which puts neighbouring values 128 apart for present-day
    // epoch seconds: 1700000100 is stored as 1700000128. The time read back can therefore lie up
    // to 64 seconds after the real one.
    store.SetFloat(UserSettings::UPDATE_PROMPT_TIME_KEYWORD, static_cast<float>(settings.lastUpdatePromptTime));
    return store.Save();
}

bool UserPreferences::SaveLastReviewRequestInfo()
{
    const UserSettings& settings = DataStore::Instance().UserSettings();
    Preferences& store = Preferences::Instance();
    // The time, the answer and the count describe one request, so they are set together and
    // written by a single `Save`.
    store.SetFloat(UserSettings::REVIEW_PROMPT_TIME_KEYWORD, static_cast<float>(settings.lastReviewPromptTime));
    store.SetInt(UserSettings::REVIEWED_KEYWORD, settings.reviewed ? 1 : 0);
    store.SetInt(UserSettings::REVIEW_REQUESTS, settings.reviewsRequested);
    return store.Save();
}

bool UserPreferences::SaveLatestVersionInfo()
{
    Preferences::Instance().SetString(DataStore::LATEST_VERSION_KEYWORD, DataStore::Instance().LatestVersion());
    return Preferences::Instance().Save();
}

void UserPreferences::LoadLastVersionInfo()
{
    DataStore::Instance().SetLatestVersion(
        Preferences::Instance().GetString(DataStore::LATEST_VERSION_KEYWORD, BuildInfo::Version()));
}

bool UserPreferences::SaveGraphicsSettings()
{
    // The level is stored as the number of its enumerator, so reordering `Quality` would change
    // the meaning of what users have stored.
    const auto level = static_cast<int>(QualityController::Instance().CurrentQuality());
    Preferences::Instance().SetInt(UserSettings::GRAPHICS_QUALITY_KEYWORD, level);
    return Preferences::Instance().Save();
}

void UserPreferences::LoadGraphicsSettings()
{
    QualityController& quality = QualityController::Instance();
    // A missing key gives -1, which then goes through the same range check as a stored number.
    const int level = Preferences::Instance().GetInt(UserSettings::GRAPHICS_QUALITY_KEYWORD, -1);
    // Only the two ends are compared, so the cast below relies on `Quality` having no gaps between
    // them.
    const bool valid = level >= static_cast<int>(Quality::VeryLow) && level <= static_cast<int>(Quality::Insane);
    quality.SetCurrentQuality(valid ? static_cast<Quality>(level) : quality.DefaultQuality());
}

} // namespace Helvard::Controllers
