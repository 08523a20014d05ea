/*
 * Manages the accordion's extra rows for the frame finish and the laminate list, each of which may
 * be absent. Populate creates them, and they stay inactive until the design is compared with them.
 * After a wall finish changes, FollowBackWall fits the frame and UpdateExtraComponentContainer
 * corrects the list, both without a rebuild. A press on a row writes to the design and updates the
 * scene itself.
 */
#include "ui/editing/walls/dropdown/WallExtraChoices.h"

#include "app/localization/LocalizationController.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/ui/Items.h"
#include "rules/Rules.h"
#include "rules/UiRules.h"
#include "scene/SceneManager.h"
#include "ui/editing/walls/WallChanges.h"

namespace Helvard::UI {

namespace Materials = DataConstants::Materials;
namespace Type = DataConstants::ComponentType;
namespace WallRules = Data::UiRules::Wall;

Data::Design& WallExtraChoices::Design() const
{
    return Require(Require(m_dataContext, "data context").CurrentDesign(), "design");
}

void WallExtraChoices::Populate(const WallFinishAccordion& accordion, Data::IDataContext& dataContext)
{
    m_dataContext = &dataContext;
    m_frameToggleGroup.ClearToggles();
    // Clearing these pointers deletes nothing. It makes later calls skip a row that the new
    // accordion does not get.
    m_frameRow.clear();
    m_listRow.clear();
    if (AddFrameRow(accordion))
        AddListRow(accordion);
    else
        Log::Error(u"Extra finish selection error"_s);
}

bool WallExtraChoices::AddFrameRow(const WallFinishAccordion& accordion)
{
    const auto frames = WallRules::TryAddExtraFinishSelections(*m_dataContext);
    QQuickItem* rows = frames ? accordion.RowsOf(frames->targetMaterial) : nullptr;
    // No frames to offer is a normal outcome and answers true. Frames whose material has no place
    // in the accordion answer false, which Populate logs, and then the list row is not tried.
    if (!rows)
        return !frames;

    m_frameRow = Instantiate<CategorizedFinishContainer>(m_frameRowTemplate, rows);
    if (frames->targetMaterial == Materials::Glass)
        m_frameRow->SetCategoryName(Translate(u"ui-walls-select-frame-finish"_s));
    m_frameRow->Initialize([this](const QString& finishId, FinishButton*) { OnExtraFeatureFinishSelected(finishId); },
                           false);
    m_frameRow->UpdateState(frames->extras, &m_frameToggleGroup, {}, false, true, false);
    // The row stays inactive until ShowFrame finds a frame in the design.
    m_frameRow->SetInteractable(false);
    return true;
}

void WallExtraChoices::AddListRow(const WallFinishAccordion& accordion)
{
    const auto lists =
        WallRules::TryAddExtraFinishComponentSelections(Require(m_dataContext->SelectedProduct(), "product"));
    QQuickItem* rows = lists ? accordion.RowsOf(lists->targetMaterial) : nullptr;
    if (!rows)
        return;

    Log::Info(u"Creating extra components"_s);
    const QString& material = lists->targetMaterial;
    m_listRow = Instantiate<WallExtraComponentContainer>(m_listRowTemplate, rows);
    // Laminate has a heading key of its own for lists; any other material is translated by its own
    // name.
    m_listRow->SetHeaderText(Translate(material == Materials::Laminate ? Materials::ListMaterialKey : material));
    m_listRow->PopulateLists(lists->extras);
    m_listRow->SetInteractable(false);
    Connect(m_listRow.data(), &WallExtraComponentContainer::OnComponentPress, this,
            &WallExtraChoices::OnExtraComponentSelected);
    Log::Info(u"Component category created"_s);
}

bool WallExtraChoices::FocusOnCurrentExtraFinish()
{
    ShowFrame();
    return UpdateExtraComponentContainer();
}

void WallExtraChoices::ShowFrame()
{
    if (!m_frameRow)
        return;
    const Data::ComponentVisualizationPtr frame = Design().TryGetComponentOfType(Type::GlassWallFrame);
    m_frameRow->SetInteractable(frame != nullptr);
    // Only a finish that the row offers is remembered. Without a frame, `m_frameFinish` keeps its
    // value, which FollowBackWall uses when glass returns.
    if (frame && m_frameRow->HasFinish(frame->Finish())) {
        m_frameFinish = frame->Finish();
        m_frameRow->CenterToFinish(m_frameFinish);
    } else {
        m_frameToggleGroup.SetAllTogglesOff(false);
    }
}

void WallExtraChoices::FollowBackWall()
{
    QString frameFinish = u""_s;
    // The last frame finish is used again if the row still offers it, and otherwise the first on
    // offer. If the user picks F, changes the back wall to laminate and then back to glass, the
    // new frame comes in F.
    if (m_frameRow && m_frameRow->First())
        frameFinish = m_frameRow->HasFinish(m_frameFinish) ? m_frameFinish : m_frameRow->First()->Finish().id;
    // The row needs refreshing only when a frame was added or removed.
    if (WallChanges::FitGlassFrame(Design(), Require(m_dataContext->SelectedProduct(), "product"), frameFinish))
        ShowFrame();
}

void WallExtraChoices::OnExtraFeatureFinishSelected(const QString& finishId)
{
    const QString target = WallRules::GetExtraFinishTargetComponentType(*m_dataContext);
    m_frameFinish = finishId;
    if (const Data::ComponentVisualizationPtr frame = Design().TryGetComponentOfType(target))
        frame->finish = finishId;
    else
        Log::Warning(u"Could not apply to "_s + target);
    Log::Info(u"Selected a finish %1 and applied to %2"_s.arg(finishId, target));
    SceneManager::Instance().UpdateState(false);
}

QStringList WallExtraChoices::CompatibleLists() const
{
    const Data::Product& product = Require(m_dataContext->SelectedProduct(), "product");
    QStringList lists;
    for (const Data::ComponentVisualizationPtr& wall : Design().TryGetComponentsOfTypes(Type::WallComponents)) {
        const QString list = Data::Rules::GetListForFinish(wall->Finish(), product);
        // Gap is left out and repeats are dropped, so walls that call for A, Gap, A and B give {A,
        // B}. The order of the walls matters, as the first list becomes the default.
        if (!list.isEmpty() && list != DataConstants::GapAndTrim::Gap && !lists.contains(list))
            lists.append(list);
    }
    return lists;
}

bool WallExtraChoices::UpdateExtraComponentContainer()
{
    if (!m_listRow)
        return false;
    const QStringList compatible = CompatibleLists();
    const QString current = WallChanges::ChosenComponent(Design(), Type::LaminateList);
    // The current list stays if it is compatible. With {A, B}, a current B is kept and the answer
    // is false, while a current C is replaced by A and the answer is true. With no compatible
    // list, `value(0)` yields an empty string.
    const QString list = compatible.contains(current) ? current : compatible.value(0);

    // A single compatible list leaves nothing to choose, so the row reacts only from two upwards.
    m_listRow->SetInteractable(compatible.size() > 1);
    // Cleared before the check below, so that no old mark remains when no list fits. The design's
    // own list is then left as it is.
    m_listRow->ClearSelection();
    if (!m_listRow->HasComponent(list)) {
        // Walls without laminate call for no list, which is no failure.
        if (!list.isEmpty())
            Log::Error(u"Could not determine a list %1 that was compatible with the UI options"_s.arg(list));
        return false;
    }
    m_listRow->SetTrimSelected(list);
    // Applied only when it differs, so a list that already fits is not replaced by a new
    // component.
    if (list != current)
        ApplyList(list);
    return list != current;
}

void WallExtraChoices::OnExtraComponentSelected(const Data::GenericComponent& list)
{
    ApplyList(list.id);
    SceneManager::Instance().UpdateState(false);
}

void WallExtraChoices::ApplyList(const QString& listId)
{
    // This replaces the design's earlier list and places the new one at the main wall positions.
    // The scene is not updated here, because UpdateExtraComponentContainer leaves that to its
    // caller.
    WallChanges::SetLaminateList(Design(), listId, DataConstants::TransformPosition::MainWallPositions);
    Log::Info(u"Changed extra bit "_s + listId);
}

} // namespace Helvard::UI
