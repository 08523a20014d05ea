/*
 * Lists the region groups in the order of their translated names. Pressing one stores it as the
 * selected group and opens the country list at once, without Next. Next is unblocked only when a
 * country is already chosen, and it passes over the country list. A marker on the button shows
 * where that country lies.
 */
#include "ui/screens/onboarding/OnboardingRegionView.h"

#include "app/localization/LocalizationController.h"
#include "data/store/DataStore.h"
#include "ui/screens/onboarding/Onboarding.h"
#include "ui/toolkit/lists/ListButtons.h"

#include <QCollator>

namespace Helvard::UI {
namespace {

using namespace Onboarding;
using Data::RegionGroup;

bool OffersNothing(const RegionGroup& group)
{
    // `none_of` is true for an empty list, so a group without any regions counts as offering
    // nothing, just as a disabled one does.
    return group.disabled || std::ranges::none_of(group.regionReferences, &Data::Region::HasOfferings);
}

void SelectRegion(const RegionGroup& group)
{
    // Stored before the change of state, because the country screen reads the selected group when
    // it is shown.
    Data::DataStore::Instance().SetSelectedRegions(group);
    Log::Info(u"Selected region %1 with %2 region references"_s.arg(group.name).arg(group.regionReferences.size()));
    GoTo(StateType::OnboardingCountry);
}

} // namespace

void OnboardingRegionView::Enable(Data::IDataContext& dataContext)
{
    Show(User().OnboardingDone());

    std::vector<RegionGroup> groups = dataContext.RegionGroups();
    if (m_useFiltering)
        std::erase_if(groups, OffersNothing);
    // In the order of the names that the user reads, as the countries are.
    std::ranges::sort(groups, QCollator(QLocale(User().LanguageCode())),
                      [](const RegionGroup& group) { return Translate(group.name); });
    InitializeButtons(groups, SelectRegion);

    // The marine country does not count as a choice here; with it, or with none, Next stays
    // blocked.
    if (const auto country = dataContext.SelectedCountry(); country && country != Data::Country::Marine()) {
        SetNextInteractable(true);
        Log::Info(u"Country selected already"_s);
        MarkRegionOf(country->regionCode);
    }
}

void OnboardingRegionView::NextPressed()
{
    GoTo(User().OnboardingDone() ? StateType::Settings : StateType::OnboardingLegal);
}

void OnboardingRegionView::BackButtonPressed()
{
    GoTo(User().OnboardingDone() ? StateType::Settings : StateType::OnboardingRole);
}

void OnboardingRegionView::MarkRegionOf(const QString& regionCode)
{
    // Sets a marker instead of using SelectOption, since switching a button on would run
    // SelectRegion and leave the screen at once.
    for (ToggleGroupButton* button : Buttons()) {
        const RegionGroup& group = Require(button->DataAs<RegionGroup>(), "region group");
        // The search does not stop at the first match: a code that two groups contain marks both
        // buttons.
        if (!group.regionCodes.contains(regionCode))
            continue;
        Require(qobject_cast<RegionButton*>(button), "region button").SelectionMarker()->setVisible(true);
        Log::Info(u"Button %1 matches country selection"_s.arg(group.name));
    }
}

} // namespace Helvard::UI
