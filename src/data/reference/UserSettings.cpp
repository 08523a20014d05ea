/*
 * Turns stored ids into the records they name and tells whether onboarding is finished.
 * LoadSettings needs the role and country lists filled beforehand, because Resolve looks the ids
 * up in them and copies the match. The getters then apply the market and the default language on
 * top of the raw fields.
 */
#include "data/reference/UserSettings.h"

#include <algorithm>

namespace Helvard::Data {

namespace {

template <typename Record>
void Resolve(std::optional<Record>& choice, const QString& id, const std::vector<Record>& records,
             QString Record::*idField)
{
    if (id.isEmpty())
        return;
    const auto found = std::ranges::find(records, id, idField);
    choice = found == records.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void UserSettings::LoadSettings(const StoredSettings& stored, const std::vector<Role>& roles,
                                const std::vector<Role>& marineRoles, const std::vector<Data::Country>& countries)
{
    Resolve(role, stored.roleID, roles, &Role::id);
    Resolve(marineRole, stored.marineRoleID, marineRoles, &Role::id);
    Resolve(country, stored.countryAlpha3, countries, &Data::Country::alpha3);
    if (!stored.languageCode.isEmpty())
        languageCode = stored.languageCode;
    // Unlike the ids and the language, these are taken over even when they hold their defaults.
    legalAccepted = stored.legalAgreed;
    lastUpdatePromptTime = stored.lastUpdatePromptTime;
    lastReviewPromptTime = stored.lastReviewPromptTime;
    reviewed = stored.reviewed;
    reviewsRequested = stored.reviewsRequested;
    marineMode = stored.marineMode;
}

void UserSettings::ClearSettings()
{
    // The prompt times, the review fields and the contact form settings stay as well.
    role.reset();
    marineRole.reset();
    country.reset();
    languageCode.clear();
    legalAccepted = false;
}

std::optional<Country> UserSettings::Country() const
{
    return marineMode ? Data::Country::Marine() : country;
}

QString UserSettings::LanguageCode() const
{
    return languageCode.isEmpty() ? u"en"_s : languageCode;
}

bool UserSettings::OnboardingDone() const
{
    // Country() has a value in marine mode, so there this depends only on the buildings role and
    // the legal consent.
    return role && Country() && legalAccepted;
}

bool UserSettings::MarineOnboardingDone() const
{
    return marineRole && legalAccepted;
}

bool UserSettings::CurrentModeOnboardingDone() const
{
    return marineMode ? MarineOnboardingDone() : OnboardingDone();
}

} // namespace Helvard::Data
