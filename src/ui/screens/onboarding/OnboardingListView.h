#pragma once

#include "ui/screens/onboarding/LegacyScrollView.h"

namespace Helvard::UI {

/// A step of onboarding. Once onboarding is done, the same screen changes its setting and returns to the settings.
class OnboardingListView : public LegacyScrollView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every step has a class of its own")
    Q_PROPERTY(bool inSettings MEMBER m_inSettings NOTIFY useChanged)
    Q_PROPERTY(bool marine MEMBER m_marine NOTIFY useChanged)

public:
    Q_INVOKABLE virtual void NextPressed() = 0;

signals:
    void useChanged();

protected:
    /// Shows the screen, as a setting or as a step.
    void Show(bool inSettings);

private:
    bool m_inSettings = false;
    bool m_marine = false;
};

} // namespace Helvard::UI
