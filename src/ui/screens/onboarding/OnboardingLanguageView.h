/*
 * A list screen that keeps the marked language code to itself until Next puts it into the settings
 * and loads it.
 */
#pragma once

#include "ui/screens/onboarding/OnboardingListView.h"

namespace Helvard::UI {

/// Chooses the app's language.
class OnboardingLanguageView : public OnboardingListView {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingLanguageViewBase)

public:
    using OnboardingListView::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void NextPressed() override;
    void BackButtonPressed() override;

private:
    void LanguageSelected(const QString& code);

    // Set to the language in force whenever the screen is shown, then replaced by the code the
    // user picks.
    QString m_selectedLanguageToken;
};

} // namespace Helvard::UI
