/*
 * Shows the products for the chosen kind of project, grouped in family containers whose cards
 * share one toggle group. Enable works out the solution type, fetches and sorts the families, and
 * creates the containers. The group's signals then drive the store: activating a card records its
 * family and product and opens the design screen, and deactivating the last one clears both.
 */
#include "ui/screens/products/ElevatorSolutionView.h"

#include "app/AppController.h"
#include "data/catalogue/Product.h"
#include "data/store/DataStore.h"
#include "platform/ui/Items.h"
#include "ui/screens/products/CardOrder.h"
#include "ui/screens/products/FamilyListing.h"
#include "ui/screens/products/ProductFamilyContainer.h"
#include "ui/toolkit/pickers/ProductButton.h"

namespace Helvard::UI::ProductSelection {
namespace {

using Data::DataStore;

SolutionType ChosenSolution(const Data::IDataContext& dataContext)
{
    // Marine mode is tested first, so it wins even when modernization is selected as well.
    if (dataContext.UserSettings().marineMode)
        return SolutionType::Marine;
    return dataContext.ModernizationSelected() ? SolutionType::ExistingBuildings : SolutionType::NewBuildings;
}

} // namespace

ElevatorSolutionView::ElevatorSolutionView()
{
    // The group already exists here, because member initializers run before the constructor body.
    Connect(m_toggleGroup, &ZelvorToggleGroup::OnToggleActivated, this,
            &ElevatorSolutionView::OnProductSelectionChanged);
    Connect(m_toggleGroup, &ZelvorToggleGroup::OnToggleDeactivated, this, &ElevatorSolutionView::OnProductUnselected);
}

void ElevatorSolutionView::Enable(Data::IDataContext& dataContext)
{
    // The group is emptied before its cards are destroyed, so that it does not go on listing
    // toggles that no longer exist.
    m_toggleGroup->ClearToggles();
    DestroyAll(m_productFamilyContainers);
    Enable();

    const SolutionType solution = ChosenSolution(dataContext);
    std::vector<Data::ProductFamily> families = FamiliesFor(solution, DataStore::Instance());
    Log::Info(u"Populating view with %1 family buttons. The selection is for %2 with %3"_s.arg(
        QString::number(families.size()), dataContext.SelectedCountry().value_or(Data::Country{}).name,
        ToString(solution)));

    // Sorting comes before the containers are made, since they are created in list order. The list
    // is a copy, so the store keeps its own order.
    OrderByWeightAndName(families, u"families"_s);
    for (const Data::ProductFamily& family : families) {
        m_productFamilyContainers.push_back(Instantiate<ProductFamilyContainer>(m_familyTemplate, m_familyRoot));
        m_productFamilyContainers.back()->Initialize(family, m_toggleGroup);
    }
    emit listingChanged();
}

void ElevatorSolutionView::BackButtonPressed()
{
    AppController::Instance().SetState(StateType::Home);
}

void ElevatorSolutionView::OnProductSelectionChanged(ZelvorToggle* toggle)
{
    // The cast gives null for a toggle that is not a product card, and Require rejects that.
    const Data::ProductPtr product = Require(qobject_cast<UI::ProductButton*>(toggle), "product card").Product();
    DataStore& store = DataStore::Instance();
    const auto family = std::ranges::find(store.ProductFamilies(), product->productFamily, &Data::ProductFamily::id);
    // A product whose family is not in the store clears the selected family instead of keeping the
    // previous one.
    store.SetSelectedProductFamily(family == store.ProductFamilies().end() ? std::nullopt : std::optional(*family));
    store.SetSelectedProduct(product);

    Log::Info(u"Active selection changed to %1 (%2)"_s.arg(toggle->ToString(), product->ToString()));
    AppController::Instance().SetState(StateType::ProductDesign);
}

void ElevatorSolutionView::OnProductUnselected()
{
    // A toggle may go off while another is active, and then the selection must stay. Only an empty
    // group clears the store.
    if (!m_toggleGroup->ActiveToggles().empty())
        return;
    DataStore::Instance().SetSelectedProductFamily(std::nullopt);
    DataStore::Instance().SetSelectedProduct(nullptr);
}

} // namespace Helvard::UI::ProductSelection
