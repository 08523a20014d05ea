/*
 * Fills the wall editor when it is shown and puts picked finishes on the selected wall. Enable
 * settles the component type and the use of deco packages first, because tabs, top bar and current
 * finish all depend on them. The tabs must exist before the top panel content is chosen, since
 * that step switches glass tabs on and off. The shared `m_wallPanelSelection` decides which parts
 * count as edited, which finish is looked up and marked, and where a pick goes.
 */
#include "ui/editing/walls/tabbed/WallEditPanelView.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/ui/Items.h"
#include "scene/SceneManager.h"
#include "ui/editing/walls/WallChanges.h"
#include "ui/editing/walls/WallNavigation.h"
#include "ui/editing/walls/tabbed/TabbedWallRules.h"
#include "ui/editing/walls/tabbed/WallTabContents.h"

#include <algorithm>

namespace Helvard::UI {

namespace Type = DataConstants::ComponentType;

void WallEditPanelView::OnCreate()
{
    ComponentEditBaseView::OnCreate();
    Connect(m_paneling, &WallPanelingButtonContainer::OnPanelSelectionChange, this,
            &WallEditPanelView::PanelTargetChanged);
    // A wall with one finish still has its joints: one on any wall but that of a home lift.
    Connect(m_paneling, &WallPanelingButtonContainer::OnPanelingStatusChange, this, [this](bool on) {
        // Turning the panels on gives 1 + 1 = 2 on a home lift and 2 + 1 = 3 elsewhere. A count of
        // 2 therefore means panels on for a home lift but off for other cars, so ChangePanelCount
        // has to ask for the home lift again.
        ChangePanelCount((TabbedWallRules::IsHomeLift(SelectedProduct()) ? 1 : 2) + (on ? 1 : 0));
    });
    Connect(m_mirrors, &DecoPanelingButtonContainer::OnDecoPackageChange, this, &WallEditPanelView::MirrorSelected);
}

void WallEditPanelView::Enable(Data::IDataContext& dataContext)
{
    ComponentEditBaseView::Enable(dataContext);
    if (!EnsureWallIsSelected(dataContext))
        Log::Error(u"Entered wall editor but no wall was selected"_s);
    SetComponentType(dataContext.SelectedComponentType());
    // Until the next pick, turning the panels on changes only the target and not the design; see
    // ChangePanelCount.
    m_hasPicked = false;
    m_useDecoPackage = SelectedProduct().wallEditor.decorativeMirrors &&
                       !DataConstants::CarShape::ENAShapes().HasShape(CurrentDesign());

    // The title names walls B and D when they change together, though the component type stays the
    // one selected wall.
    const bool bothSides = TabbedWallRules::ChangesBothSideWalls(SelectedProduct(), CurrentDesign(), ComponentType());
    SetHeader(WallTitle(bothSides ? QStringList{Type::WallB, Type::WallD} : QStringList{ComponentType()}));
    BuildTabs();
    CreateLaminateLists();
    ChangeTopPanelContent(ChooseTopPanelContent());
    FocusOnCurrentFinish(AllTabs());
    AnnounceSavedFinish();
}

bool WallEditPanelView::EditsBackWall() const
{
    return ComponentType() == Type::WallC;
}

void WallEditPanelView::BuildTabs()
{
    DestroyTabs();
    // The search below fills `m_decoGlassTab` only while it is empty, so a pointer kept from the
    // earlier tabs would hide the new one.
    m_decoGlassTab.clear();
    m_fullMirrorGlassTab.clear();

    WallTabContents contents = WallTabContents::For(DataContext(), m_useDecoPackage);
    PopulateMaterialTabs(contents.materials);
    CreateCategoryPages(MaterialTabs());
    for (MaterialTypeTab* tab : MaterialTabs()) {
        if (!m_decoGlassTab && tab->AssociatedTypeComponent().id == DataConstants::Materials::DecoGlass)
            m_decoGlassTab = tab;
    }
    // Both are set together, and only with deco packages on a product that has decorative glass.
    // Otherwise there is no full mirror tab and its pointer stays null.
    if (contents.decoGlass && contents.fullMirrorGlass) {
        CreateGlassTab(u"ui-general-glass"_s, m_decoGlassTab, std::move(*contents.decoGlass));
        CreateGlassTab(u"finish-category-MIRRORGLASS"_s, m_fullMirrorGlassTab, std::move(*contents.fullMirrorGlass));
    }
    ShowGlassTabs(EditsBackWall(), EditsBackWall());

    CreateCustomTab(u"ui-mobile-custom-material-tab"_s, std::move(contents.custom));
    CreateCustomPage(CustomTab())->setObjectName(u"Custom page"_s);
    CustomTab()->SetActive(SelectedProduct().wallEditor.customWallImport);
}

void WallEditPanelView::CreateGlassTab(const QString& name, QPointer<MaterialTypeTab>& reference,
                                       Data::GenericComponent glass)
{
    CreateCustomTab(name, reference, std::move(glass));
    CreateMaterialPage(reference);
}

void WallEditPanelView::ShowGlassTabs(bool decoGlass, bool fullMirrorGlass)
{
    if (m_decoGlassTab)
        m_decoGlassTab->SetActive(decoGlass);
    if (m_fullMirrorGlassTab)
        m_fullMirrorGlassTab->SetActive(fullMirrorGlass);
}

WallEditPanelView::Tabs WallEditPanelView::AllTabs() const
{
    Tabs tabs = MaterialTabs();
    // The deco glass tab can already be one of the material tabs, so a tab is added only when it
    // is missing; null ones are passed over. Material tabs keep the front places, which
    // ArrangeTabsFor relies on when it takes the first tab.
    for (MaterialTypeTab* tab : {m_decoGlassTab.data(), m_fullMirrorGlassTab.data(), CustomTab()}) {
        if (tab && std::ranges::find(tabs, tab) == tabs.end())
            tabs.push_back(tab);
    }
    return tabs;
}

QStringList WallEditPanelView::EditedParts() const
{
    return TabbedWallRules::GetStructureTypes(ComponentType(), m_wallPanelSelection);
}

QString WallEditPanelView::CurrentFinish() const
{
    const QStringList panels = EditedParts();
    // With no panel parts to read and no wall selector in the product, wall D answers for all
    // walls, even if the selected wall is C.
    const bool allWallsAsOne = panels.isEmpty() && !SelectedProduct().wallEditor.wallSelector;
    return WallChanges::FinishOf(CurrentDesign(), allWallsAsOne ? Type::WallD : ComponentType(), panels);
}

bool WallEditPanelView::FocusOnCurrentFinish(const Tabs& allTabs)
{
    const QString finish = CurrentFinish();
    if (finish.isEmpty())
        Log::Error(u"Could not determine current finish for "_s + ComponentType());

    // The mark is about to show the design, so the last pick may be made again.
    SetCurrentButton(nullptr);
    // Only a tab on show counts. A finish that is found just in a hidden tab is treated as not
    // found, so the code below can open a visible one.
    if (std::ranges::any_of(allTabs, [&](auto* tab) { return tab->IsActive() && tab->ContainsFinish(finish); }))
        return FocusOnFinish(allTabs, finish);

    FinishToggleGroup().SetAllTogglesOff(true);
    // Changing the panel target also ends up here, so a tab that is already open stays open while
    // the user moves between panels.
    const auto shown = std::ranges::find_if(allTabs, &MaterialTypeTab::IsActive);
    if (shown != allTabs.end() && std::ranges::none_of(allTabs, &MaterialTypeTab::IsSelected))
        CategorySelected(*shown);
    return false;
}

void WallEditPanelView::FinishSelected(const QString& finish, FinishButton* button)
{
    // A second press on the marked button is ignored, until FocusOnCurrentFinish or ArrangeTabsFor
    // resets the current button.
    if (!button || button == CurrentButton())
        return;

    // The answer can differ from the selection passed in, so it replaces the member and goes to
    // the buttons too. Otherwise the bar would show a target other than the one that got the
    // finish.
    m_wallPanelSelection = TabbedWallRules::ApplyFinish(CurrentDesign(), SelectedProduct(), ComponentType(),
                                                        m_wallPanelSelection, button->Finish());
    m_paneling->SetCurrentPanelSelection(m_wallPanelSelection);
    m_hasPicked = true;
    SetCurrentButton(button);
    Log::Info(u"Selected finish "_s + finish);
    SceneManager::Instance().UpdateState(false);
}

void WallEditPanelView::StartCustomMaterialFlow()
{
    // A photo goes only to panels that exist.
    TabbedWallRules::PreparePanels(CurrentDesign(), ComponentType(), m_wallPanelSelection);
    ComponentEditBaseView::StartCustomMaterialFlow();
}

} // namespace Helvard::UI
