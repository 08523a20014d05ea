#pragma once

#include "ui/screens/onboarding/OnboardingListView.h"

namespace Helvard::UI {

/// Chooses the part of the world whose countries the next screen lists.
class OnboardingRegionView : public OnboardingListView {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingRegionViewBase)
    /// Lists only the regions in which something is offered.
    Q_PROPERTY(bool useFiltering MEMBER m_useFiltering)

public:
    using OnboardingListView::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void NextPressed() override;
    void BackButtonPressed() override;

private:
    void MarkRegionOf(const QString& regionCode);

    bool m_useFiltering = true;
};

} // namespace Helvard::UI
