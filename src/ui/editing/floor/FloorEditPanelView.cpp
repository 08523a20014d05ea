/*
 * Builds the floor editor's two tabs, the product's materials that the rules allow and the user's
 * own finishes, each time the panel is enabled. The old tabs go first, then the new pages are
 * created, the saved finish is announced, and the focus moves to the current finish or to a
 * fallback. The way to the mixer is offered when the product's floor finishes can be mixed, and it
 * switches the app to the mixer's state.
 */
#include "ui/editing/floor/FloorEditPanelView.h"

#include "app/AppController.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/store/IDataContext.h"
#include "platform/ui/Items.h"
#include "ui/editing/floor/FloorOptions.h"

#include <algorithm>

namespace Helvard::UI {

void FloorEditPanelView::Enable(Data::IDataContext& dataContext)
{
    ComponentEditBaseView::Enable(dataContext);
    SetComponentType(DataConstants::ComponentType::Floor);
    RemoveOldTabs();

    CreateCustomTab(u"ui-mobile-zelvor-material-tab"_s, m_zelvorMaterialsTab,
                    FloorOptions::InEditorOrder(FloorOptions::AllowedMaterials(dataContext)));
    const FinishCategoryPage* zelvorMaterialsPage = CreateMaterialPage(m_zelvorMaterialsTab);
    CreateCustomTab(u"ui-mobile-custom-material-tab"_s, FloorOptions::CustomMaterial(dataContext));
    CreateCustomPage(CustomTab())->setObjectName(u"custom"_s);
    m_zelvorMaterialsTab->setObjectName(u"materialsTab"_s);
    CustomTab()->setObjectName(u"customTab"_s);
    if (SelectedProduct().mixableFloorFinishes)
        OfferMixer(*zelvorMaterialsPage);

    AnnounceSavedFinish();
    if (!FocusOnCurrentFinish(AllTabs()))
        FallBackToAnOfferedFinish();

    dataContext.SetSelectedComponentType(ComponentType());
    dataContext.SelectedComponentParts().clear();
    Log::Info(u"Initialized floor edit panel for %1 region"_s.arg(SocorRegion() ? u"SOCOR"_s : u"EU"_s));
}

FloorEditPanelView::Tabs FloorEditPanelView::AllTabs() const
{
    Tabs tabs{m_zelvorMaterialsTab.data(), CustomTab()};
    // The pointer to the materials tab is null before the first Enable and after RemoveOldTabs, so
    // nulls are dropped here and callers may dereference every entry.
    std::erase(tabs, nullptr);
    return tabs;
}

void FloorEditPanelView::OpenMixer()
{
    AppController::Instance().SetState(StateType::MixFloorMaterials);
}

void FloorEditPanelView::RemoveOldTabs()
{
    // The names are collected before DestroyTabs, because the log line needs them when the tabs
    // are already gone.
    QStringList names;
    for (const MaterialTypeTab* tab : AllTabs())
        names.append(tab->objectName());
    DestroyTabs();
    m_zelvorMaterialsTab.clear();
    if (!names.isEmpty())
        Log::Warning(u"Removed %1 old tabs"_s.arg(names.join(u", ")));
}

void FloorEditPanelView::OfferMixer(const FinishCategoryPage& page)
{
    Instantiate(m_footerMixingButtonTemplate, page.ContentContainer());
    for (const QStringList& materialIds : {FloorOptions::ResilientMaterialIds, FloorOptions::StoneMaterialIds}) {
        // PVC and rubber share one button, which goes to whichever of their containers comes first
        // on the page. The stones share another, and a group without a container gets none.
        const auto first = std::ranges::find_if(
            page.Containers(), [&](const auto* container) { return materialIds.contains(container->CategoryId()); });
        if (first == page.Containers().end())
            continue;
        (*first)->ShowMixerButton(true);
        Connect(*first, &CategorizedFinishContainer::mixerPressed, this, &FloorEditPanelView::OpenMixer);
        Log::Info(u"Showing mixer on "_s + (*first)->objectName());
    }
}

void FloorEditPanelView::FallBackToAnOfferedFinish()
{
    // That only marks the finish, and a marked finish has to be the one on the car.
    SelectDesignDefaultFinish();
    for (ZelvorToggle* marked : FinishToggleGroup().ActiveToggles()) {
        if (auto* button = qobject_cast<FinishButton*>(marked))
            FinishSelected(button->Finish().id, button);
    }
    // When the focus still finds no finish after the fallback, the materials tab is opened so that
    // the panel does not start without a chosen category.
    if (!FocusOnCurrentFinish(AllTabs()))
        CategorySelected(m_zelvorMaterialsTab);
}

} // namespace Helvard::UI
