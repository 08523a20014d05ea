#pragma once

#include "app/views/ViewBehaviour.h"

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

signals:
    void marineSelectedChanged();

private:
    bool m_marineSelected = false;
    QString m_originalLanguage;
};

} // namespace Helvard::UI
