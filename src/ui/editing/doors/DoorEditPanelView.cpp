/*
 * Offers the finishes that the rules allow for the doors and the wall around them, and writes a
 * tapped one into the design. Enable fills both pickers from the product's lists and stores
 * whether door and frame are linked, which SelectDoorFinish reads later. While they are linked,
 * the frame picker holds at most the current finish, and a door finish is copied to the frame. A
 * selection changes the design's components first and updates the scene afterwards.
 */
#include "ui/editing/doors/DoorEditPanelView.h"

#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/constants/FinishKeys.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "rules/RulesController.h"
#include "rules/design/OptionRules.h"
#include "scene/SceneManager.h"

#include <algorithm>

namespace Helvard::UI {
namespace {

using Controllers::RulesController;
using Finishes = FinishContainer::Finishes;
using namespace DataConstants::ComponentType;

/// The finishes whose ids are allowed. The others are logged after `removalNote`.
Finishes Filter(const Finishes& offered, const std::function<bool(const QString&)>& allowed, const QString& removalNote)
{
    // The order of the offer is kept: A, B, C with B rejected gives A, C, and B goes into the log.
    Finishes kept;
    QStringList removed;
    for (const Data::ComponentDataFinish& finish : offered) {
        if (allowed(finish.id))
            kept.push_back(finish);
        else
            removed.append(finish.id);
    }
    if (!removed.isEmpty())
        Log::Info(removalNote + removed.join(u", "));
    return kept;
}

/// An empty list empties the picker, so that it never offers the finishes of an earlier design.
void Show(FinishContainer& picker, ZelvorToggleGroup& group, const Finishes& finishes)
{
    picker.UpdateState(finishes, &group, {}, true, true, false);
}

void Fill(FinishContainer& picker, ZelvorToggleGroup& group, const Finishes& finishes, const QString& emptyError)
{
    if (finishes.empty())
        Log::Error(emptyError);
    Show(picker, group, finishes);
}

void CenterTo(FinishContainer& picker, const QString& finishId)
{
    // A picker that is not visible is not scrolled, nor is there anything to scroll to without a
    // finish.
    if (picker.isVisible() && finishId != DataConstants::Finish::NoFinish)
        picker.CenterToFinish(finishId);
}

} // namespace

void DoorEditPanelView::OnCreate()
{
    // The handlers are set once here; Enable only exchanges the finishes that they act on.
    m_doorFinishContainer->Initialize([this](const QString& id, FinishButton*) { SelectDoorFinish(id); }, false);
    m_doorFrameFinishContainer->Initialize([this](const QString& id, FinishButton*) { SelectFrameDoorFinish(id); },
                                           false);
}

void DoorEditPanelView::Enable(Data::IDataContext& dataContext)
{
    DesignEditView::Enable(dataContext);
    const Data::Design& design = CurrentDesign();
    const Data::Design::Choices doors = design.TryGetComponentsOfTypes(DoorComponentTypes);
    if (doors.empty()) {
        // Nothing of an earlier visit may stay on offer: a tap would write it into this design.
        Log::Error(u"No doors found from design!"_s);
        m_frameAndDoorLinked = false;
        Show(*m_doorFinishContainer, m_doorFinishToggleGroup, {});
        Show(*m_doorFrameFinishContainer, m_doorFrameFinishToggleGroup, {});
        m_frameOffered = false;
        emit frameOfferedChanged();
        return;
    }
    // The first door stands for all of them, as SelectDoorFinish gives every door the same finish.
    const QString doorFinish = doors.front()->Finish();
    const QString frameFinish = design.GetFinishOfComponentType(WallA);

    Fill(*m_doorFinishContainer, m_doorFinishToggleGroup, DoorFinishes(), u"All door finishes were filtered out!"_s);
    // Settled before the frame picker is filled, because it decides between the single locked
    // finish and the filtered list.
    m_frameAndDoorLinked = RulesController::Instance().EvaluateDoorFrameLock(dataContext);
    Fill(*m_doorFrameFinishContainer, m_doorFrameFinishToggleGroup,
         m_frameAndDoorLinked ? LockedFrameFinishes(frameFinish) : FreeFrameFinishes(),
         u"All A wall finishes were filtered out!"_s);
    // The frame is offered only while neither the door nor the COP determines its finish. Without
    // a link but with a COP in control, the picker is filled and still not offered.
    m_frameOffered = !m_frameAndDoorLinked && !Data::Rules::DoesCOPControlAWallFinish(design, SelectedProduct());
    // Sent before the centering, because CenterTo passes over a picker that is not visible.
    emit frameOfferedChanged();

    Log::Info(u"Centering to finishes: %1 | %2"_s.arg(doorFinish, frameFinish));
    CenterTo(*m_doorFinishContainer, doorFinish);
    CenterTo(*m_doorFrameFinishContainer, frameFinish);
}

void DoorEditPanelView::SelectDoorFinish(const QString& finishId)
{
    const Data::Design::Choices doors = CurrentDesign().TryGetComponentsOfTypes(DoorComponentTypes);
    if (doors.empty())
        Log::Error(u"Couldn't get a door component to change finish"_s);
    // The entries are shared with the design, so writing through them changes the design itself.
    for (const Data::ComponentVisualizationPtr& door : doors)
        door->finish = finishId;
    // Calls the helper and not SelectFrameDoorFinish, so that the scene is updated once, with both
    // finishes in place.
    if (m_frameAndDoorLinked)
        ChangeDoorFrameFinish(finishId);
    SceneManager::Instance().UpdateState(false);
}

void DoorEditPanelView::SelectFrameDoorFinish(const QString& finishId)
{
    ChangeDoorFrameFinish(finishId);
    SceneManager::Instance().UpdateState(false);
}

void DoorEditPanelView::ChangeDoorFrameFinish(const QString& finishId)
{
    // A design without wall A is not changed; the warning is the only trace.
    if (const Data::ComponentVisualizationPtr frame = CurrentDesign().TryGetComponentOfType(WallA))
        frame->finish = finishId;
    else
        Log::Warning(u"Could not apply to "_s + WallA);
}

Finishes DoorEditPanelView::DoorFinishes() const
{
    const auto allowed = [this](const QString& id) {
        return RulesController::Instance().EvaluateDoorFinishValidity(CurrentDesign(), SelectedProduct(), id);
    };
    return Filter(SelectedProduct().componentsData.doors.doorFinishes, allowed, u"Removed door finishes: "_s);
}

// Used while the frame is not linked to the door: the front wall finishes, each tested against the
// context.
Finishes DoorEditPanelView::FreeFrameFinishes() const
{
    const auto allowed = [this](const QString& id) {
        return RulesController::Instance().EvaluateDoorFrameValidity(DataContext(), id);
    };
    return Filter(SelectedProduct().componentsData.doors.frontWallFinishes, allowed,
                  u"Filtered A wall finishes by removing "_s);
}

Finishes DoorEditPanelView::LockedFrameFinishes(const QString& currentFinish) const
{
    Log::Info(u"Using door frame selection lock"_s);
    const Finishes& offered = SelectedProduct().componentsData.doors.frontWallFinishes;
    // Looked up by id in the unfiltered list; the frame rule is not asked here. With A, B, C
    // offered and B current, the picker gets B alone. With D current it gets nothing, and Fill
    // logs a second error after the one below.
    const auto current = std::ranges::find(offered, currentFinish, &Data::ComponentDataFinish::id);
    if (current != offered.end())
        return {*current};
    Log::Error(u"Wall frame finish is locked, but the current finish is not even available!"_s);
    return {};
}

} // namespace Helvard::UI
