#pragma once

#include "app/states/StateType.h"
#include "content/startup/BackendStatus.h"
#include "content/startup/LanguageLoader.h"
#include "content/startup/LoaderSettings.h"
#include "content/startup/ProductFetcher.h"
#include "content/startup/ProductReader.h"
#include "content/startup/StandIn.h"
#include "data/Forward.h"
#include "platform/core/ControllerBehaviour.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace Helvard::Controllers {

/// The start-up loader. A run refreshes what the app knows from the back end, loads it, and leaves the splash screen
/// for `Home` or for onboarding. It also reloads the products for another country.
///
/// Nothing is retried, and no failure ends a run: the step is skipped, its data comes from the saved or the built-in
/// copy, and a toast tells the user. Runs and reloads may go on side by side; when a reload has left the splash screen
/// before the run beside it ends, the run takes the user nowhere but to onboarding.
class SplashController final : public ControllerBehaviour<SplashController> {
    Q_OBJECT

public:
    /// Reads the section "loader" of the settings.
    SplashController();
    ~SplashController() override;

    /// A run does not leave the splash screen before `animation` has raised `looped`.
    template <typename Animation>
    void SetSplashAnimation(const Animation* animation, void (Animation::*looped)() = &Animation::FirstRoundFinished)
    {
        disconnect(m_animationHook);
        m_splashAnimation = animation;
        if (animation)
            m_animationHook = Connect(animation, looped, this, [this] { ++m_splashRounds; });
    }

    /// Starts a run.
    void Initialize() override;

    /// Whether the products that a reload has read may take the place of those loaded: empty when they may, else why
    /// not.
    using ProductCheck = std::function<std::optional<QString>(const std::vector<Data::ProductPtr>&)>;

    /// Reloads the products for the country of that name behind the loading overlay, then goes to `to`; back to `from`
    /// when the country offers fewer than two.
    void LoadProducts(States::StateType from, States::StateType to, const QString& country);
    /// The same, ending with one of the callbacks; either may be empty. A reload that fails, or whose products `check`
    /// refuses, leaves the product list and the products as they were, and gives `onFailure` the reason.
    void LoadProducts(const QString& country, std::function<void()> onSuccess,
                      std::function<void(const QString& reason)> onFailure = {}, ProductCheck check = {});

    /// See `LanguageLoader::LoadTranslationFile`.
    static std::optional<QByteArray> LoadTranslationFile(const QString& translationKey)
    {
        return Content::LanguageLoader::LoadTranslationFile(translationKey);
    }

    /// True once the first run has left the splash screen, also during later runs.
    bool StartupLoaded() const { return m_startupLoaded; }
    /// Whether a run or a reload is under way.
    bool IsLoading() const;
    bool BackendReachable() const { return m_backend.IsReachable(); }
    /// Whether a run has waited long for the back end with nothing saved to go on with. Until the next run.
    bool IsConnectionSlow() const { return m_connectionSlow; }
    /// Whether answers that a run or a reload went on without are still coming, to be saved for the next.
    bool IsRefreshing() const;

    Content::BackendStatus& Backend() { return m_backend; }
    Content::LanguageLoader& Languages() { return m_languages; }

signals:
    void OnNewLoadingStatus(const QString& text, bool done);
    void ConnectionSlowChanged();
    /// Once a run, when the data store and the translations are filled: the time to initialise what depends on them.
    void DataLoaded();

private:
    void Launch(Routine routine);
    Routine Run();
    Routine RefreshReferenceData(Content::StandIn& standIn);
    Routine TestConnection(Content::StandIn& standIn, bool saved);
    /// Runs `step` so that it may go on after the wait for it, which `standIn` bounds when a saved copy of what it
    /// brings is on the device. `late` tells whether it went on.
    Routine AwaitRefresh(Routine step, Content::StandIn& standIn, bool saved, QString name, bool* late = nullptr);
    Routine LoadSavedCountry(Content::StandIn& standIn);
    Routine FetchAndLoadProducts(QString country, Content::StandIn& standIn);
    Routine LoadLanguages(Content::StandIn& standIn);
    void CheckContent();
    Routine LeaveSplashScreen(double standInSeconds) const;
    void SetConnectionSlow(bool slow);
    void OpenTestDesign() const;
    Routine Reload(QString country, std::function<void()> onSuccess, std::function<void(const QString&)> onFailure,
                   ProductCheck check);

    const Content::LoaderSettings m_settings;
    Content::BackendStatus m_backend{m_settings};
    Content::ProductFetcher m_fetcher{m_backend, m_settings};
    Content::ProductReader m_reader{m_settings};
    Content::LanguageLoader m_languages{m_backend};

    std::vector<RoutineHandle> m_loads;
    /// Owns what goes on after a wait has given up on it.
    QObject m_refreshes;
    std::vector<RoutineHandle> m_lateSteps;
    QPointer<const QObject> m_splashAnimation;
    QMetaObject::Connection m_animationHook;
    int m_splashRounds = 0;
    bool m_startupLoaded = false;
    bool m_connectionSlow = false;
};

} // namespace Helvard::Controllers
