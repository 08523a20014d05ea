/*
 * Keeps the data context for the steps of the photo flow, picks the editor to return to and
 * switches between steps. Enable has to run before DataContext or Editor is used, and the context
 * is not owned, so it must outlive that use.
 */
#include "ui/editing/photo/PhotoStepView.h"

#include "app/AppController.h"
#include "data/constants/ComponentTypes.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"

namespace Helvard::UI {

void PhotoStepView::Enable(Data::IDataContext& dataContext)
{
    // Set first, so that code run by the base call can already use DataContext().
    m_dataContext = &dataContext;
    ViewBehaviour::Enable(dataContext);
}

Data::IDataContext& PhotoStepView::DataContext() const
{
    return Require(m_dataContext, "data context");
}

std::optional<StateType> PhotoStepView::Editor() const
{
    using namespace DataConstants::ComponentType;
    const QString& type = DataContext().SelectedComponentType();
    if (type == Floor)
        return StateType::EditFloor;
    if (type == WallB || type == WallC || type == WallD)
        return StateType::EditWall;
    return std::nullopt;
}

void PhotoStepView::GoTo(StateType step)
{
    AppController::Instance().SetState(step, false, false);
}

} // namespace Helvard::UI
