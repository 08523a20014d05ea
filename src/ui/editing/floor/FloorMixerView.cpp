/*
 * Mixes a floor finish from a base, a frame and an optional list strip and puts it on the car at
 * once. Picks from both pages land in the shared m_choice, from which UpdateNewMix makes the
 * finish, caches it and swaps the design's floor. Enable begins the FinishDraft before a tab
 * selection can change the design, SavePressed stores it, and Disable discards it.
 */
#include "ui/editing/floor/FloorMixerView.h"

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/constants/FinishKeys.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "ui/editing/common/FinishDraft.h"
#include "ui/editing/floor/FloorOptions.h"

namespace Helvard::UI {

namespace Materials = DataConstants::Materials;

void FloorMixerView::OnCreate()
{
    ComponentEditBaseView::OnCreate();
    SetComponentType(DataConstants::ComponentType::Floor);

    // Each handler keeps a pointer to one field of m_choice. Assigning m_choice as a whole, as
    // TabSelection does, keeps these pointers valid, but the member must not move to storage that
    // is reallocated.
    const auto changes = [this](std::optional<Data::ComponentDataFinish>* ingredient, const QString& role) {
        return [this, ingredient, role](const QString& finishId, const FinishButton* button) {
            *ingredient = button->Finish();
            Log::Info(u"Changed %1 to %2"_s.arg(role, finishId));
            UpdateNewMix();
        };
    };
    // Both pages write to the same three fields. That works because one page is active at a time
    // and TabSelection overwrites all three when the page changes.
    for (const MaterialMixerPage* page : {m_pvcPage, m_stonePage}) {
        Connect(page, &MaterialMixerPage::OnBaseFinishChange, this, changes(&m_choice.baseFinish, u"base"_s));
        Connect(page, &MaterialMixerPage::OnFrameFinishChange, this, changes(&m_choice.frameFinish, u"frame"_s));
        Connect(page, &MaterialMixerPage::OnListFinishChange, this, changes(&m_choice.listFinish, u"list"_s));
    }
}

void FloorMixerView::Enable(Data::IDataContext& dataContext)
{
    ComponentEditBaseView::Enable(dataContext);
    FinishDraft::Instance().Begin();
    // Drops the mix of the last visit, so HasMix turns true again only when this product yields a
    // base and a frame.
    SetMix(nullptr);
    PopulatePages();

    PlainToggleGroup& tabGroup = MaterialTabToggleGroup();
    const auto select = std::bind_front(&FloorMixerView::TabSelection, this);
    m_pvcTab->Initialize(Translate(u"material-MIXED-PVC"_s), &tabGroup, select);
    m_stoneTab->Initialize(Translate(u"material-MIXED-STONE"_s), &tabGroup, select);
    // A tab reports only when it turns on, and one is still on from the last visit.
    tabGroup.SetAllTogglesOff();
    (m_pvcTab->IsActive() ? m_pvcTab : m_stoneTab)->SetSelected(true, true);
}

void FloorMixerView::Disable()
{
    ComponentEditBaseView::Disable();
    // Before the next screen reads the design.
    FinishDraft::Instance().Discard();
}

void FloorMixerView::SavePressed()
{
    // When Store returns false, the state does not change and the user stays in the mixer.
    if (!m_currentMixedFinish)
        Log::Error(u"Save was pressed but there was no current mixed finish stored"_s);
    else if (FinishDraft::Instance().Store())
        AppController::Instance().ReturnTo(StateType::EditFloor);
}

void FloorMixerView::PopulatePages()
{
    const Data::Product& product = SelectedProduct();
    const auto populate = [&](MaterialTypeTab* tab, MaterialMixerPage* page, const QStringList& materialIds) {
        const FloorOptions::Finishes finishes = FloorOptions::FinishesOf(product, materialIds);
        page->PopulateBaseFinishes(finishes);
        page->PopulateFrameFinishes(finishes);
        // Enable reads this flag afterwards to choose the opening tab: PVC when it has finishes,
        // otherwise stone, even if stone has none either. The pages therefore have to be filled
        // before the tabs are selected.
        tab->SetActive(!finishes.empty());
    };
    populate(m_pvcTab, m_pvcPage, FloorOptions::PvcMaterialIds);
    populate(m_stoneTab, m_stonePage, FloorOptions::StoneMaterialIds);
    m_stonePage->PopulateListFinishes(FloorOptions::ListStrips(product));
}

void FloorMixerView::TabSelection(MaterialTypeTab* tab)
{
    Log::Info(u"Selected "_s + tab->TabText());
    m_pvcSelected = tab == m_pvcTab;
    m_pvcTab->SetSelected(m_pvcSelected, false);
    m_stoneTab->SetSelected(!m_pvcSelected, false);
    m_pvcPage->SetActive(m_pvcSelected);
    m_stonePage->SetActive(!m_pvcSelected);

    MaterialMixerPage* page = m_pvcSelected ? m_pvcPage : m_stonePage;
    // Marking the defaults raises no event, so the choice is copied and the mix updated by hand,
    // once for all three pickers.
    page->ChooseDefaults();
    m_choice = page->GetDefaults();
    UpdateNewMix();
}

void FloorMixerView::UpdateNewMix()
{
    // Without a base or a frame there is nothing to mix, and both the current mix and the design
    // stay as they are.
    if (!m_choice.baseFinish || !m_choice.frameFinish)
        return;

    FloorOptions::Finishes ingredients{*m_choice.baseFinish, *m_choice.frameFinish};
    // The entry for no list strip is a real choice with the undefined id. Leaving it out keeps the
    // ingredient count meaningful: two for base and frame, three with a strip, which is how the
    // custom tab reads a mix back.
    if (m_choice.listFinish && m_choice.listFinish->id != Data::ComponentDataFinish::UNDEFINED_ID)
        ingredients.push_back(*m_choice.listFinish);
    SetMix(FloorOptions::Mix(SelectedProduct().id,
                             m_pvcSelected ? Materials::MixedPvcMaterial : Materials::MixedStoneMaterial, ingredients));
    // The floor component refers to its finish by id alone, so the mix is cached before the
    // component takes that id and the car is rebuilt.
    DataContext().CacheCustomFinish(m_currentMixedFinish);

    Data::Design& design = CurrentDesign();
    const Data::ComponentVisualizationPtr old = design.TryGetComponentOfType(ComponentType());
    // The finish is set on a copy that then replaces the floor, so the old component keeps its
    // former finish.
    const Data::ComponentVisualizationPtr mixed = Require(old, "floor").CreateCopy();
    mixed->finish = m_currentMixedFinish->id;
    design.ReplaceDesignComponent(old, mixed);
    RebuildCar();
}

void FloorMixerView::SetMix(Data::FinishPtr mix)
{
    m_currentMixedFinish = std::move(mix);
    emit mixChanged();
}

} // namespace Helvard::UI
