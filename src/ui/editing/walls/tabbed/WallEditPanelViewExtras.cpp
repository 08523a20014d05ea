// What `WallEditPanelView` offers beside finishes: the bar with paneling or deco packages, and the laminate lists.

#include "app/localization/LocalizationController.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/ui/Items.h"
#include "scene/SceneManager.h"
#include "ui/editing/walls/WallChanges.h"
#include "ui/editing/walls/tabbed/TabbedWallRules.h"
#include "ui/editing/walls/tabbed/WallEditPanelView.h"

#include <algorithm>
#include <array>

namespace Helvard::UI {

using enum WallPanelSelection;
namespace Type = DataConstants::ComponentType;

// Paneling wins over deco packages, which are considered only on a back wall without it. An exempt
// product gets no bar, but its glass tabs stay as BuildTabs left them.
WallEditPanelView::TopPanelContent WallEditPanelView::ChooseTopPanelContent() const
{
    using enum TopPanelContent;
    const Data::Product& product = SelectedProduct();
    if (TabbedWallRules::ShouldUsePaneling(DataContext(), ComponentType())) {
        Log::Info(u"Using paneling option"_s);
        if (EditsBackWall())
            return BackPaneling;
        return TabbedWallRules::IsHomeLift(product) ? HomeLiftSide : SidePaneling;
    }
    const bool exempt = DataConstants::DecoMirrorExemptCars.contains(product.id);
    return m_useDecoPackage && EditsBackWall() && !exempt ? Decomirrors : Hidden;
}

void WallEditPanelView::ChangeTopPanelContent(TopPanelContent content)
{
    // Indexed by the enumerator's value, so the names must keep the order of the enum:
    // BackPaneling is 3 and takes the fourth name. An enumerator added without a name makes `at`
    // throw.
    static constexpr std::array Names{"Hidden", "Decomirrors", "SidePaneling", "BackPaneling", "HomeLiftSide"};
    Log::Info(u"Setting top panel content to "_s + QLatin1StringView(Names.at(static_cast<std::size_t>(content))));
    // Reset before the switch, because ShowDecoPackages looks up the current finish through this
    // selection. Hidden and Decomirrors keep Undivided, while ShowPaneling replaces it with the
    // choice of the buttons.
    m_wallPanelSelection = Undivided;
    m_paneling->SetActive(false);
    m_mirrors->SetActive(false);

    switch (content) {
    case TopPanelContent::Hidden: break;
    case TopPanelContent::Decomirrors: ShowDecoPackages(); break;
    case TopPanelContent::SidePaneling:
        ShowPaneling({WallPanelSelection::Left, WallPanelSelection::Center, WallPanelSelection::Right}, 3);
        break;
    case TopPanelContent::BackPaneling: ShowPaneling({All, WallPanelSelection::Center, Sides}, 3); break;
    // The number counts panels, not buttons: a home lift offers three targets, left, right and
    // all, for its two panels.
    case TopPanelContent::HomeLiftSide: ShowPaneling({HomeliftLeft, HomeliftRight, All}, 2); break;
    }
    // Has to follow the switch, since EditedParts reads the selection that ShowPaneling may just
    // have replaced.
    DataContext().SelectedComponentParts() = EditedParts();
}

void WallEditPanelView::ShowPaneling(const std::vector<WallPanelSelection>& targets, int panelCount)
{
    // The full mirror tab is never on show together with the paneling bar, and the deco glass tab
    // only on the back wall.
    ShowGlassTabs(EditsBackWall(), false);
    m_paneling->SetActive(true);
    m_paneling->InitializeButtonChoices(targets, panelCount);
    m_paneling->SetPanelState(WallChanges::HasPanels(CurrentDesign(), ComponentType()), true, true);
    // Read back after the choices and the state are set, so that the editor starts with the same
    // target as the bar.
    m_wallPanelSelection = m_paneling->CurrentPanelSelection();
}

// Brings the design in line with the paneling switch, then the target. The design changes in two
// cases only, 3 after a pick and 2 on a divided wall that is not in a home lift; for a home lift
// just the target and the marked finish follow.
void WallEditPanelView::ChangePanelCount(int count)
{
    Log::Info(u"Changing panel count to %1"_s.arg(count));
    const bool homeLift = TabbedWallRules::IsHomeLift(SelectedProduct());
    if (count == 3 && m_hasPicked) {
        // The member can still be Undivided from the last time the panels were off, and
        // PreparePanels adds nothing for a whole wall, so All is passed instead.
        TabbedWallRules::PreparePanels(CurrentDesign(), ComponentType(), All);
        SceneManager::Instance().UpdateState(false);
    } else if (count == 2 && !homeLift && WallChanges::HasPanels(CurrentDesign(), ComponentType())) {
        // CurrentFinish is read before the target is reset below, so the panels still targeted
        // decide what the whole wall gets. With Center as the target, the finish of the center
        // panel spreads over the wall.
        WallChanges::FinishWalls(CurrentDesign(), {ComponentType()}, CurrentFinish());
        SceneManager::Instance().UpdateState(false);
    }
    // A collapsed bar has no panel to aim at, so the target falls back to the whole wall.
    PanelTargetChanged(m_paneling->IsExpanded() ? m_wallPanelSelection : Undivided);
    Log::Info(u"Changed finish panel count to %1 panels "_s.arg(count));
}

void WallEditPanelView::PanelTargetChanged(WallPanelSelection selection)
{
    // Set before the calls below, which look up the finish and the parts through this member. The
    // design itself is not changed here.
    m_wallPanelSelection = selection;
    Log::Info(u"Wall paneling target "_s + Data::UiRules::Wall::ToString(selection));
    FocusOnCurrentFinish(AllTabs());
    DataContext().SelectedComponentParts() = EditedParts();
}

void WallEditPanelView::ShowDecoPackages()
{
    const std::vector<Data::GenericComponent>& packages = SelectedProduct().componentsData.walls.decorativeGlass;
    const QString current = WallChanges::ChosenComponent(CurrentDesign(), Type::DecoPackage);
    Log::Info(u"Design contained deco package "_s + current);

    // A design without a package gets the first one. If its package is not among those of the
    // product, or the product has none, the search ends at `end()` and the design is left alone.
    const auto package =
        current.isEmpty() ? packages.begin() : std::ranges::find(packages, current, &Data::GenericComponent::id);
    if (package != packages.end())
        MirrorSelected(*package);
    m_mirrors->SetActive(true);
    m_mirrors->Initialize(packages);
}

// Runs on a press and also from ShowDecoPackages when the editor opens. The tabs are arranged for
// the new package before the design stores it, and the scene is updated after both.
void WallEditPanelView::MirrorSelected(const Data::GenericComponent& mirror)
{
    Log::Info(u"Selected mirror type "_s + mirror.label);
    ArrangeTabsFor(mirror.id);
    WallChanges::SetDecoPackage(CurrentDesign(), mirror.id);
    SceneManager::Instance().UpdateState(false);
}

void WallEditPanelView::ArrangeTabsFor(const QString& decoPackage)
{
    // This is the finish the wall has now, held against the new package below. If the product does
    // not know it, the tabs stay as they are.
    const Data::FinishPtr finish = SelectedProduct().FindFinish(CurrentFinish());
    if (!finish)
        return;
    const bool full = DataConstants::DecoPackage::FullMirrorDecoPackages.contains(decoPackage);
    const bool deco = DataConstants::DecoPackage::DecoGlassDecoPackages.contains(decoPackage);
    const bool mirrorGlass = finish->categories.contains(DataConstants::ComponentCategories::FullMirrorCategory);
    const bool decoGlass = finish->materials.contains(DataConstants::Materials::DecoGlass);

    // Plain materials are offered only for a package that is in neither list. For the others just
    // the matching glass tab, and no material tab, is switched on here.
    for (MaterialTypeTab* tab : MaterialTabs())
        tab->SetActive(!full && !deco);
    ShowGlassTabs(deco, full);

    // Forgets the marked button, so that FinishSelected does not turn down the next pick as a
    // repeated one.
    SetCurrentButton(nullptr);
    // A custom finish is kept with any package. Otherwise a finish that does not suit the package
    // gives way to the first one of a fitting tab: a laminate under a full mirror package leads to
    // the full mirror tab. Full mirror finishes are split from the decorative glass too, so for a
    // deco package having that material is not enough, and `mirrorGlass` is tested as well.
    if (finish->custom)
        CategorySelected(CustomTab());
    else if (full && !mirrorGlass && m_fullMirrorGlassTab)
        ShowFirstFinishOf(m_fullMirrorGlassTab);
    else if (deco && (mirrorGlass || !decoGlass) && m_decoGlassTab)
        ShowFirstFinishOf(m_decoGlassTab);
    else if (!full && !deco && (mirrorGlass || decoGlass))
        ShowFirstFinishOf(AllTabs().front());
    else
        FocusOnCurrentFinish(AllTabs());
}

void WallEditPanelView::CreateLaminateLists()
{
    // Emptied before the early return, so that a product without selectable lists does not keep
    // rows from pages built earlier.
    m_wallListContainers.clear();
    if (!DataConstants::ProductId::SelectableListProducts.contains(SelectedProduct().id))
        return;

    std::vector<Data::GenericComponent> lists;
    for (const QString& id : {DataConstants::GapAndTrim::LL1, DataConstants::GapAndTrim::LL3}) {
        // A list that the product lacks is left out, so there may be two, one or none to offer.
        if (const Data::ComponentPtr component = SelectedProduct().FindComponent(id))
            lists.push_back(Data::GenericComponent::FromComponent(*component));
    }
    // Hidden tabs get a row too, because they can be switched on later without the lists being
    // created again.
    for (const MaterialTypeTab* tab : AllTabs()) {
        auto* row = Instantiate<WallExtraComponentContainer>(m_wallListContainerTemplate,
                                                             tab->AssociatedPage()->ContentContainer());
        row->SetHeaderText(Translate(DataConstants::Materials::ListMaterialKey));
        row->PopulateLists(lists);
        Connect(row, &WallExtraComponentContainer::OnComponentPress, this, &WallEditPanelView::OnListChange);
        m_wallListContainers.push_back(row);
    }
    MarkLaminateList();
    Log::Info(u"Created %1 list containers"_s.arg(m_wallListContainers.size()));
}

void WallEditPanelView::MarkLaminateList()
{
    const QString list = WallChanges::ChosenComponent(CurrentDesign(), Type::LaminateList);
    for (WallExtraComponentContainer* row : m_wallListContainers) {
        // A row that does not offer the list of the design keeps the mark it has.
        if (row->HasComponent(list))
            row->SetTrimSelected(list);
    }
}

void WallEditPanelView::OnListChange(const Data::GenericComponent& newList)
{
    namespace Position = DataConstants::TransformPosition;
    Data::Design& design = CurrentDesign();
    // Pressing the list that the design already has changes nothing and spares the scene an
    // update.
    if (WallChanges::ChosenComponent(design, Type::LaminateList) == newList.id)
        return;

    // The list goes to B and D on every car, and to C as well unless the car type is among the TTC
    // types.
    QStringList positions{Position::B, Position::D};
    if (!DataConstants::CarType::TTCTypes.contains(design.carType))
        positions.append(Position::C);
    WallChanges::SetLaminateList(design, newList.id, positions);
    // Each tab has its own row, so all are marked again, not just the pressed one. This reads the
    // design and must come after the list is set.
    MarkLaminateList();
    SceneManager::Instance().UpdateState(false);
    Log::Info(u"Selected list "_s + newList.id);
}

} // namespace Helvard::UI
