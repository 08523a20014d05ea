/*
 * Lists the saved designs grouped by customer and opens the one that is selected. Enable stores
 * the data context that the later steps read, so it has to come first. SelectDesign starts a
 * routine that finds the product, which may take a wait, then sets the current design and product
 * and changes the state. A single handle holds that routine, so a new selection or Disable stops
 * the one before.
 */
#include "ui/screens/saved/CollectionView.h"

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "app/services/OverlayController.h"
#include "app/states/State.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/reference/UserSettings.h"
#include "data/store/IDataContext.h"
#include "platform/ui/Items.h"
#include "ui/screens/saved/SavedDesignContainer.h"

#include <algorithm>

namespace Helvard::UI {
namespace {

using Controllers::SaveController;

/// The loaded product of that id, else the built-in one, else a loaded one whose id contains it; else null.
Routine FindClosestProduct(const Data::IDataContext& dataContext, QString productId, Data::ProductPtr& product)
{
    // The result travels through the reference, so the caller's variable must outlive the routine;
    // Open sees to that by awaiting it.
    product = dataContext.FindProduct(productId);
    if (product)
        co_return;
    {
        const Controllers::LoadingOverlay loading;
        co_await SaveController::FetchBuiltInProduct(productId, product);
    }
    if (product)
        co_return;
    const auto& products = dataContext.Products();
    // The match is one-way and the first hit wins: asked for "ab", a loaded "ab-2" fits, but asked
    // for "ab-2", a loaded "ab" does not.
    const auto alike = std::ranges::find_if(products, [&](auto& loaded) { return loaded->id.contains(productId); });
    product = alike != products.end() ? *alike : nullptr;
}

} // namespace

void CollectionView::Enable(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    m_dataContext = &dataContext;
    DestroyAll(m_collections);

    const bool marineMode = dataContext.UserSettings().marineMode;
    for (const Data::DesignPtr& design : SaveController::LoadAllLocalDesigns(dataContext.LocalDesigns())) {
        // Marine designs are listed in marine mode alone, and the others only outside it.
        if ((design->country == Data::Country::Marine().name) != marineMode)
            continue;
        // A group is made only for a design that passed the filter, so no group is empty and
        // IsEmpty can go by the groups alone.
        Instantiate<SavedDesignContainer>(m_savedDesignContainerTemplate, CollectionOf(design->customer).Container())
            ->Initialize(design, std::bind_front(&CollectionView::SelectDesign, this));
    }
    m_infoText = Translate(IsEmpty() ? NoSavedFilesLocalizationKey : InstructionsLocalizationKey);
    emit listingChanged();
}

SavedCollectionContainer& CollectionView::CollectionOf(const QString& customer)
{
    const auto known = std::ranges::find(m_collections, customer, &SavedCollectionContainer::CollectionName);
    if (known != m_collections.end())
        return **known;
    auto* collection = Instantiate<SavedCollectionContainer>(m_collectionContainerTemplate, m_collectionsContainer);
    collection->setObjectName(customer + u" container"_s);
    // The name is the key of the search above; without it the next design of this customer would
    // get a second group.
    collection->SetCollectionName(customer);
    return *m_collections.emplace_back(collection);
}

void CollectionView::Disable()
{
    m_opening.Stop();
    ViewBehaviour::Disable();
}

void CollectionView::SelectDesign(const Data::Design& design)
{
    m_opening.Stop();
    // The routine owns its clone, so it does not depend on the caller's reference while it waits
    // for the product.
    m_opening = StartRoutine(Open(design.Clone()));
}

Routine CollectionView::Open(Data::DesignPtr opened)
{
    opened->unsaved = false;
    // The file does not hold this mark, and without it the rules would move the handrail and the COP.
    opened->isCustomDesign = true;
    Data::ProductPtr product;
    co_await FindClosestProduct(*m_dataContext, opened->Product(), product);

    // Without a product the design is opened all the same, and the selected product stays as it
    // was.
    m_dataContext->SetCurrentDesign(opened);
    if (product)
        m_dataContext->SetSelectedProduct(std::move(product));
    else
        Log::Error(u"Could not find product from built-in or any other"_s);
    // The state changes last because the page reads the current design and the selected product as
    // soon as it is enabled.
    AppController::Instance().SetState(StateType::LocalDesign);
}

void CollectionView::BackButtonPressed()
{
    AppController& app = AppController::Instance();
    const auto cameFrom = [&](StateType type) { return app.PreviousState() && app.PreviousState()->Type() == type; };
    // Right after a save the way back leads into the save form, so the key goes where the top bar's arrow does.
    if (cameFrom(StateType::SaveDesign) || (cameFrom(StateType::LocalDesign) && CurrentDesignIsDeleted()))
        app.SetState(StateType::Home);
    else
        app.SetPreviousUserState();
}

bool CollectionView::CurrentDesignIsDeleted() const
{
    // Ids are compared rather than pointers, since the current design is a clone of the listed
    // one. Having no current design counts as deleted.
    const Data::DesignPtr current = m_dataContext->CurrentDesign();
    const auto& saved = m_dataContext->LocalDesigns();
    return !current || std::ranges::find(saved, current->id, &Data::Design::id) == saved.end();
}

} // namespace Helvard::UI
