/*
 * Slides the edit menu in and out frame by frame and leads on to the wall editors or to saving the
 * design. Enable and Disable both stop the running slide before they start another, so two slides
 * never move the panel against each other. Separately, the app's state changes decide whether the
 * menu counts as covered.
 */
#include "ui/editing/menu/EditPanelView.h"

#include "app/AppController.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "ui/screens/design/DesignView.h"

namespace Helvard::UI {

void EditPanelView::OnCreate()
{
    Connect(&AppController::Instance(), &AppController::OnStateChange, this, [this] { FollowState(); });
}

void EditPanelView::Enable(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    m_dataContext = &dataContext;
    StopAllRoutines();
    StartRoutine(Slide(false));
}

void EditPanelView::Disable()
{
    StopAllRoutines();
    // A panel that has not risen has nothing to slide out, so it is deactivated at once.
    if (m_risen > 0)
        StartRoutine(Slide(true));
    else
        SetActive(false);
}

void EditPanelView::BackButtonPressed()
{
    Log::Info(u"Closing"_s);
    AppController::Instance().ReturnTo(StateType::Design);
}

void EditPanelView::WallSelected()
{
    using namespace DataConstants::ComponentType;
    Data::IDataContext& context = Require(m_dataContext, "data context");

    // The wall editors work on the selected type, which may still be that of another editor.
    if (!QStringList{WallB, WallC, WallD}.contains(context.SelectedComponentType()))
        context.SetSelectedComponentType(WallD);

    const bool picksWallFirst = Require(context.SelectedProduct(), "selected product").wallEditor.wallSelector;
    AppController::Instance().SetState(picksWallFirst ? StateType::SelectWall : StateType::EditWall);
}

void EditPanelView::SharePressed()
{
    DesignView::ChangeToDesignSave(Require(m_dataContext, "data context"));
}

Routine EditPanelView::Slide(bool hiding)
{
    // With the default speed of 3, a frame of a sixtieth of a second adds 0.05 to t, so a slide
    // takes about twenty frames, or a third of a second.
    for (float t = 0; t < 1; t += FrameLoop::Instance().UnscaledDeltaTime() * m_animationSpeed) {
        SetRisen(hiding ? 1 - t : t);
        co_await NextFrame{};
    }
    // The loop ends without drawing t at 1. Rising therefore sets the full height here, while
    // hiding leaves the final 0 to OnHide.
    if (hiding)
        SetActive(false);
    else
        SetRisen(1);
}

void EditPanelView::SetRisen(qreal risen)
{
    m_risen = risen;
    emit risenChanged();
}

void EditPanelView::FollowState()
{
    // A menu that was out of sight stays so while it slides out.
    const AppController& app = AppController::Instance();
    if (!app.IsStateEntered(StateType::EditPanel))
        return;
    // Reached only while the menu's state is entered: entered but not enabled means that an editor
    // has taken its place.
    m_covered = !app.IsEnabledState(StateType::EditPanel);
    emit coveredChanged();
}

} // namespace Helvard::UI
