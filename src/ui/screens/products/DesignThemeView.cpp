/*
 * Builds the list of predesigns for the selected product and turns a press into the current
 * design. Enable clears the old cards, gives every product its blank design, and then picks one of
 * three layouts: nothing but the blank, plain design buttons, or one card per theme. Presses on a
 * design button, on a card's design or on the blank end in StartFrom, which stores a copy and
 * moves to the shape screen. The cards in m_cards decide what the screen offers, so they are
 * rebuilt before the change is signalled.
 */
#include "ui/screens/products/DesignThemeView.h"

#include "app/AppController.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"
#include "ui/screens/products/SelectionButtons.h"
#include "ui/screens/products/ThemeContainer.h"

namespace Helvard::UI::ProductSelection {
namespace {

using Data::DataStore;
using Data::Design;

/// The theme of a market's local designs. It gets no card of its own.
const QString LocalTheme = u"LOCALZELVOR"_s;

// The copy becomes the current design, so the product's own design is not the one handed on. It is
// stored before the state changes, so that it is already there when the shape screen is entered.
void StartFrom(const Design& design)
{
    DataStore::Instance().SetCurrentDesign(design.CreateCopy());
    AppController::Instance().SetState(StateType::ProductShape);
}

} // namespace

void DesignThemeView::Enable(Data::IDataContext& dataContext)
{
    DestroyAll(m_cards);
    Enable();
    for (const Data::ProductPtr& product : dataContext.Products())
        product->CreateEmptyDesign();

    // This must be known before the cards are made, because CreateThemeCards picks its template by
    // it. Without a selected country a default one is compared instead.
    m_india = dataContext.SelectedCountry().value_or(Data::Country{}).alpha3 == Data::Country::IndiaAlpha3;
    CreateThemeContainers(Require(dataContext.SelectedProduct(), "product"));
    // Both offers properties are worked out from m_cards and m_india, so the signal waits until
    // both are final.
    emit listingChanged();
}

void DesignThemeView::BackButtonPressed()
{
    AppController::Instance().SetState(StateType::ProductElevatorSolution);
}

void DesignThemeView::OnBlankPressed()
{
    Data::Product& product = Require(DataStore::Instance().SelectedProduct(), "product");
    // The blank is created first so that FindDesign has one to return; Require rejects a null
    // result.
    product.CreateEmptyDesign();
    Log::Info(u"Set selected blank"_s);
    StartFrom(Require(product.FindDesign(Design::EmptyDesignId), "blank design"));
}

std::vector<Data::DesignPtr> DesignThemeView::FindOrphanDesigns(const Data::Product& product,
                                                                const QStringList& themeIds)
{
    // This is a local list of pointers, so erasing from it leaves the product's own table whole.
    std::vector<Data::DesignPtr> orphans = product.Designs().Values();
    std::erase_if(orphans,
                  [&](const auto& design) { return design->isCustomDesign || themeIds.contains(design->theme); });
    return orphans;
}

void DesignThemeView::CreateThemeContainers(const Data::Product& product)
{
    Log::Info(u"%1 predesigns"_s.arg(product.Designs().size()));
    const Data::Table<Data::Theme>& themes = product.Themes();
    // The table can include the blank design, so a single entry is not enough to make a list. Of
    // the rest, one theme gives plain buttons, and so does one theme plus LOCALZELVOR; two other
    // themes, or three of any kind, give cards.
    if (product.Designs().size() < 2) {
        Log::Info(u"Using blank car view"_s);
    } else if (themes.size() == 1 || (themes.size() == 2 && themes.Contains(LocalTheme))) {
        Log::Info(u"Only predesign theme, skipping container and creating just designs with header panel"_s);
        CreateIndependentDesigns(product.Designs());
        Log::Info(u"Using single theme view"_s);
    } else {
        Log::Info(u"Using multi theme view"_s);
        CreateThemeCards(product);
    }
}

void DesignThemeView::CreateThemeCards(const Data::Product& product)
{
    QStringList shown;
    for (const auto& [id, theme] : product.Themes()) {
        if (id == LocalTheme) {
            Log::Info(u"Skipping theme LOCALZELVOR"_s);
            continue;
        }
        auto* card = Instantiate<ThemeContainer>(m_india ? m_indiaThemeContainerTemplate : m_themeContainerTemplate,
                                                 m_containerRoot);
        Connect(card, &ThemeContainer::OnContainerPressed, this, &UpdateView);
        Connect(card, &ThemeContainer::OnDesignPressed, this, &SelectDesign);
        card->SetTheme(theme);
        // A card without designs is destroyed and kept out of m_cards, so it does not count as an
        // offered predesign.
        if (card->PopulateDesigns(product.Designs(), &m_designToggleGroup))
            m_cards.push_back(card);
        else
            Destroy(card);
        shown << id;
    }
    Log::Info(u"Product contained %1 themes:\n%2"_s.arg(product.Themes().size()).arg(shown.join(u", "_s)));
}

void DesignThemeView::CreateIndependentDesigns(const Data::Table<Data::DesignPtr>& designs)
{
    for (const Data::DesignPtr& design : designs.Values()) {
        if (design->id == Design::EmptyDesignId)
            continue;
        auto* button = Instantiate<DesignButton>(m_designButtonTemplate, m_singleThemeRoot);
        // The handler keeps its own copy of the pointer, since the loop's reference is gone by the
        // time of a press.
        button->Initialize(
            design, [design](const std::any&) { SelectDesign(design); }, &m_designToggleGroup);
        m_cards.push_back(button);
    }
}

void DesignThemeView::SelectDesign(const Data::DesignPtr& design)
{
    Log::Info(u"Set selected design "_s + design->name);
    StartFrom(*design);
}

void DesignThemeView::UpdateView(QQuickItem* target)
{
    // Where the target has no enclosing scroll list, nothing moves.
    if (QQuickItem* scroller = EnclosingScrollList(Require(target, "scroll target")))
        ScrollToCenter(*scroller, *target);
}

} // namespace Helvard::UI::ProductSelection
