#pragma once

#include "app/views/ViewBehaviour.h"
#include "data/reference/UserSettings.h"

#include <optional>

namespace Helvard::UI {

/// Chooses the market, buildings or marine. It serves two screens: the first of onboarding, and ModeSettingView.qml.
class OnboardingMarineModeView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingMarineModeViewBase)
    /// The market that the setting shows as chosen.
    Q_PROPERTY(bool marineSelected MEMBER m_marineSelected NOTIFY marineSelectedChanged)

public:
    using ViewBehaviour::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    /// Goes on to that market's first step of onboarding.
    Q_INVOKABLE void MarketPressed(bool marine);

    Q_INVOKABLE void ModeChanged(bool marine);
    /// Switches to the market that is chosen.
    Q_INVOKABLE void SavePressed();
    /// Takes back a switch that began the new market's onboarding: the market, the language and the stored
    /// preferences are again as they were before it. False when there is none to take back.
    bool TakeBackSwitch();

signals:
    void marineSelectedChanged();

private:
    bool m_marineSelected = false;
    QString m_originalLanguage;
    /// Kept from a switch that began an onboarding until the setting is shown again.
    std::optional<Data::UserSettings> m_settingsBeforeSwitch;
};

} // namespace Helvard::UI
