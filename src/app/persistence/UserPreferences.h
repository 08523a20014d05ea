#pragma once

namespace Helvard::Data {
struct UserSettings;
} // namespace Helvard::Data

namespace Helvard::Controllers {

/// The user's settings and the app's bookkeeping in the stored preferences. What takes no argument works on the data
/// store. A save answers false, after an error line, when the preferences could not be written.
class UserPreferences {
public:
    /// The choices of onboarding; the prompt bookkeeping has saves of its own.
    static bool SaveUserSettings(const Data::UserSettings& settings);
    /// Resolves the stored ids against the data store's roles and countries, which must be set by then.
    static Data::UserSettings LoadUserSettings();

    /// The two prompt times are stored as floats, and so come back rounded to 128 seconds.
    static bool SaveLastUpdatePromptTime();
    static bool SaveLastReviewRequestInfo();

    static bool SaveLatestVersionInfo();
    /// The installed version stands in while none is stored.
    static void LoadLastVersionInfo();

    /// These two work on the quality service. Its default level stands in while no valid one is stored.
    static bool SaveGraphicsSettings();
    static void LoadGraphicsSettings();
};

} // namespace Helvard::Controllers
