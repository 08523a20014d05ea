#pragma once

#include "app/views/ViewBehaviour.h"

namespace Helvard::UI {

/// The last step of onboarding: the legal terms, which the user accepts.
class OnboardingLegalView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingLegalViewBase)
    Q_PROPERTY(bool marine MEMBER m_marine NOTIFY marineChanged)

public:
    using ViewBehaviour::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    /// Stores the acceptance and starts the app for the chosen country.
    Q_INVOKABLE void FinishPressed();

signals:
    void marineChanged();

private:
    bool m_marine = false;
};

} // namespace Helvard::UI
