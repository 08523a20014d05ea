#pragma once

#include "data/catalogue/Role.h"
#include "data/reference/ContactFormSettings.h"
#include "data/reference/Country.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Helvard::Data {

/// The user's settings as the stored preferences hold them: by id, not yet resolved.
struct StoredSettings {
    QString roleID;
    QString countryAlpha3;
    bool legalAgreed = false;
    QString languageCode;
    std::int64_t lastUpdatePromptTime = 0;
    std::int64_t lastReviewPromptTime = 0;
    bool reviewed = false;
    int reviewsRequested = 0;
    bool marineMode = false;
    QString marineRoleID;
};

/// The choices of onboarding and the bookkeeping of the app's prompts.
struct UserSettings {
    static inline const QString ROLE_KEYWORD = u"current-role"_s;
    static inline const QString COUNTRY_KEYWORD = u"current-country"_s;
    static inline const QString LANGUAGE_KEYWORD = u"current-language"_s;
    static inline const QString LEGAL_KEYWORD = u"legal-accepted"_s;
    static inline const QString UPDATE_PROMPT_TIME_KEYWORD = u"last-update-prompt-time"_s;
    static inline const QString REVIEW_PROMPT_TIME_KEYWORD = u"last-review-prompt-time"_s;
    static inline const QString REVIEWED_KEYWORD = u"reviewed"_s;
    static inline const QString REVIEW_REQUESTS = u"review-requests"_s;
    static inline const QString MARINE_ROLE_KEYWORD = u"marine-role"_s;
    static inline const QString MARINE_KEYWORD = u"marine-mode"_s;
    static inline const QString GRAPHICS_QUALITY_KEYWORD = u"graphics-quality"_s;

    /// Takes over the stored values. An id that none of the given records has leaves its choice empty; an empty id or
    /// language code leaves the choice as it is.
    void LoadSettings(const StoredSettings& stored, const std::vector<Role>& roles,
                      const std::vector<Role>& marineRoles, const std::vector<Data::Country>& countries);

    /// Forgets the choices of onboarding, but for the market.
    void ClearSettings();

    /// The marine pseudo-country in marine mode, else the buildings country.
    std::optional<Data::Country> Country() const;
    /// "en" until a language is chosen.
    QString LanguageCode() const;

    bool OnboardingDone() const;
    bool MarineOnboardingDone() const;
    bool CurrentModeOnboardingDone() const;

    /// The role in the buildings market.
    std::optional<Role> role;
    std::optional<Role> marineRole;
    /// The country in the buildings market; most readers want `Country()`.
    std::optional<Data::Country> country;
    /// Read it through `LanguageCode()`.
    QString languageCode;
    bool legalAccepted = false;
    std::optional<ContactFormSettings> contactFormSettings;
    /// Unix seconds.
    std::int64_t lastUpdatePromptTime = 0;
    std::int64_t lastReviewPromptTime = 0;
    /// The user has reviewed the app, or declined to.
    bool reviewed = false;
    int reviewsRequested = 0;
    bool marineMode = false;
};

} // namespace Helvard::Data
