#pragma once

#include "app/views/ViewBehaviour.h"
#include "network/ApiRequestMode.h"
#include "ui/screens/settings/QualityAutodetectContainer.h"

namespace Helvard::UI {

/// The user's choices, each a row that leads to the screen that changes it, and a hidden panel for developers.
class SettingsView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsViewBase)
    Q_PROPERTY(Helvard::UI::QualityAutodetectContainer* qualityAutodetect MEMBER m_qualityAutodetect)
    Q_PROPERTY(int pressesToDeveloperMode MEMBER m_pressesToDeveloperMode)
    Q_PROPERTY(QString roleText MEMBER m_roleText NOTIFY contentsChanged)
    Q_PROPERTY(QString languageText MEMBER m_languageText NOTIFY contentsChanged)
    Q_PROPERTY(QString locationText MEMBER m_locationText NOTIFY contentsChanged)
    Q_PROPERTY(QString modeText MEMBER m_modeText NOTIFY contentsChanged)
    Q_PROPERTY(QString graphicsText MEMBER m_graphicsText NOTIFY contentsChanged)
    Q_PROPERTY(QString versionText MEMBER m_versionText NOTIFY contentsChanged)
    /// The marine market has one language and no countries.
    Q_PROPERTY(bool marine MEMBER m_marine NOTIFY contentsChanged)
    Q_PROPERTY(bool graphicsOffered MEMBER m_graphicsOffered NOTIFY contentsChanged)
    Q_PROPERTY(bool developerMode MEMBER m_developerMode NOTIFY contentsChanged)
    /// The back-end mode that leaving the screen will put in force.
    Q_PROPERTY(QString chosenApiMode READ ChosenApiMode NOTIFY contentsChanged)

public:
    using ViewBehaviour::ViewBehaviour;

    void Initialize(Data::IDataContext& dataContext) override { m_dataContext = &dataContext; }
    void Enable() override;
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override { OnBackPressed(); }

    void UpdateContents();
    /// Goes home; after a change of the back-end mode, by way of a new start-up run.
    Q_INVOKABLE void OnBackPressed();

    /// Every `pressesToDeveloperMode`th press opens or closes the developer panel.
    Q_INVOKABLE void OnDeveloperModePress();
    Q_INVOKABLE void ToggleDeveloperMode(bool isOn);
    /// Chooses the next back-end mode.
    Q_INVOKABLE void ChangeAPI();
    Q_INVOKABLE void ClearAssetCache();
    /// Deletes all that the app has stored, and forgets the choices of onboarding, which the first screen of onboarding
    /// then asks for again: at once, or after a start-up in the back-end mode chosen here. The run log goes on in a
    /// new file of the same name.
    Q_INVOKABLE void ResetUserData();
    Q_INVOKABLE void ShowLogViewer();

signals:
    void contentsChanged();

protected:
    void OnCreate() override;

private:
    QString ChosenApiMode() const { return ToString(m_apiModeOnLeave); }
    void RestartInChosenMode();

    Data::IDataContext* m_dataContext = nullptr;
    QualityAutodetectContainer* m_qualityAutodetect = nullptr;
    QString m_roleText;
    QString m_languageText;
    QString m_locationText;
    QString m_modeText;
    QString m_graphicsText;
    QString m_versionText;
    Networking::ApiRequestMode m_apiModeOnEntry{};
    Networking::ApiRequestMode m_apiModeOnLeave{};
    int m_pressesToDeveloperMode = 7;
    int m_developerModePresses = 0;
    bool m_marine = false;
    bool m_graphicsOffered = true;
    bool m_developerMode = false;
};

} // namespace Helvard::UI
