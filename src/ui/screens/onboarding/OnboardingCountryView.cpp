/*
 * Lists the countries of the selected region group and holds the one the user picks, which enters
 * the settings only when Next is pressed. During onboarding Next goes on to the legal terms.
 * Afterwards it saves the country and reloads the products, and a failed load puts the earlier
 * country back. The list must be filled before the country in force is marked, because the marking
 * searches the buttons.
 */
#include "ui/screens/onboarding/OnboardingCountryView.h"

#include "app/localization/LocalizationController.h"
#include "data/store/DataStore.h"
#include "ui/screens/onboarding/Onboarding.h"

#include <QCollator>
#include <QPointer>

namespace Helvard::UI {
namespace {

using namespace Onboarding;
using Data::Country;

constexpr float RegionZoom = 1.5f;

/// The region of the user's country; every country when it has none.
Data::RegionGroup FallbackGroup(const Data::IDataContext& dataContext)
{
    Log::Warning(
        u"Arrived at country selection without region filters, using the previous country's region as fallback"_s);
    const std::vector<Data::Region>& regions = dataContext.Regions();
    const auto region = std::ranges::find(regions, dataContext.SelectedCountry().value_or(Country{}).regionCode,
                                          &Data::Region::regionCode);
    Data::RegionGroup group(u"fallback-region-group"_s, {}, {});
    // With three regions, a code that matches one gives a group of that one, and a code that
    // matches none gives all three.
    group.regionReferences = region == regions.end() ? regions : std::vector{*region};
    return group;
}

} // namespace

void OnboardingCountryView::Enable(Data::IDataContext& dataContext)
{
    Show(User().OnboardingDone());
    MapContainer& map = Require(m_map, "map");

    const bool hasRegion = dataContext.SelectedRegions() && !dataContext.SelectedRegions()->regionReferences.empty();
    // The fallback is stored in the data context, not just used here, so that there is a group to
    // dereference below.
    if (!hasRegion)
        dataContext.SetSelectedRegions(FallbackGroup(dataContext));
    const Data::RegionGroup& group = *dataContext.SelectedRegions();
    map.FocusMap(group.mapPosition, RegionZoom);
    // The fallback can stand for every region at once, so the map then gets no area name.
    map.SetAreaName(hasRegion ? Translate(group.name) : QString());

    InitializeButtons(CountriesOf(group), [this](const Country& country) { SelectCountry(country); });
    Log::Info(u"Showing %1 countries"_s.arg(Buttons().size()));
    ShowCountryInForce();
}

void OnboardingCountryView::ShowCountryInForce()
{
    // The reset has to come before the search. Switching a button on calls SelectCountry, which
    // sets the selection and unblocks Next; in the opposite order a country just found would be
    // wiped out again.
    UnselectButtons();
    m_countrySelection.reset();
    SetNextInteractable(false);
    const std::optional<Country> current = User().Country();
    // An empty `current` equals no country, so it is dereferenced only when it holds one.
    if (SelectOption<Country>([&](const Country& country) { return country == current; }))
        Log::Info(u"Found previous country "_s + current->alpha3);
}

void OnboardingCountryView::Disable()
{
    OnboardingListView::Disable();
    RemoveButtons();
}

void OnboardingCountryView::NextPressed()
{
    // Takes the field as it is stored, so that a failed load can put back exactly that, even when
    // it is empty.
    const std::optional<Country> previous = User().country;
    User().country = Require(m_countrySelection, "country");
    // Nothing is saved yet during onboarding: the legal step saves the settings as a whole when
    // the user finishes.
    if (!User().OnboardingDone())
        return GoTo(StateType::OnboardingLegal);
    SaveUser();
    // The products stay those of the country before, and so do the user's choice and the list's mark.
    ReloadProducts(StateType::OnboardingCountry, StateType::Settings, [previous, view = QPointer(this)] {
        // The view may be gone by the time the load fails. The settings are restored regardless,
        // and only the mark in the list depends on the view.
        User().country = previous;
        SaveUser();
        if (view)
            view->ShowCountryInForce();
    });
}

void OnboardingCountryView::BackButtonPressed()
{
    GoTo(StateType::OnboardingRegion);
}

/// In the order of their names in the user's language.
std::vector<Country> OnboardingCountryView::CountriesOf(const Data::RegionGroup& group) const
{
    std::vector<Country> countries;
    for (const Data::Region& region : group.regionReferences) {
        // A country is left out in one case only: it has no offering and the filter is on.
        std::ranges::copy_if(region.countries, std::back_inserter(countries),
                             [this](const Country& country) { return country.hasOffering || !m_filter; });
    }
    // The collator is the comparator and the projection hands it the translated name, so
    // `country.name` plays no part in the order.
    std::ranges::sort(countries, QCollator(QLocale(User().LanguageCode())),
                      [](const Country& country) { return Translate(u"country-"_s + country.alpha3); });
    return countries;
}

void OnboardingCountryView::SelectCountry(const Country& country)
{
    Log::Info(u"Selected country "_s + country.name);
    m_countrySelection = country;
    SetNextInteractable(true);
}

} // namespace Helvard::UI
