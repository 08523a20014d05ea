#pragma once

#include "data/reference/RegionGroup.h"
#include "ui/screens/onboarding/MapContainer.h"
#include "ui/screens/onboarding/OnboardingListView.h"

namespace Helvard::UI {

/// Chooses the country, which decides the products on offer.
class OnboardingCountryView : public OnboardingListView {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingCountryViewBase)
    Q_PROPERTY(Helvard::UI::MapContainer* map MEMBER m_map)
    /// Lists only the countries in which something is offered.
    Q_PROPERTY(bool filter MEMBER m_filter)

public:
    using OnboardingListView::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void NextPressed() override;
    void BackButtonPressed() override;
    void Disable() override;

private:
    std::vector<Data::Country> CountriesOf(const Data::RegionGroup& group) const;
    void SelectCountry(const Data::Country& country);
    /// Marks the user's country when the list holds it, and nothing else.
    void ShowCountryInForce();

    MapContainer* m_map = nullptr;
    bool m_filter = true;
    std::optional<Data::Country> m_countrySelection;
};

} // namespace Helvard::UI
