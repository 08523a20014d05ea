/*
 * Backs the wall picker. Enabling it works out from the current design which buttons to offer, a
 * press stores the wall as the selected component type and switches to the editing state, and a
 * listener on the application state tells when an editor covers the picker.
 */
#include "ui/editing/walls/WallSelectionPanelView.h"

#include "app/AppController.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"

#include <QHash>

namespace Helvard::UI {

using namespace DataConstants;

void WallSelectionPanelView::OnCreate()
{
    Connect(&AppController::Instance(), &AppController::OnStateChange, this, [this] {
        m_covered = AppController::Instance().IsEnabledState(StateType::EditWall);
        emit coveredChanged();
    });
}

void WallSelectionPanelView::Enable(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    m_dataContext = &dataContext;

    const Data::Design& design = Require(dataContext.CurrentDesign(), "design");
    // Both flags are worked out only here, so a change of car type or product shows after the next
    // Enable.
    m_hasBackWall = !CarType::TTCTypes.contains(design.carType);
    m_sideWallsTogether = ProductId::ModernizationProducts.contains(design.Product()) && design.carType != CarType::TTC;
    emit wallsChanged();
}

void WallSelectionPanelView::BackButtonPressed()
{
    AppController::Instance().SetPreviousUserState();
}

void WallSelectionPanelView::SelectWall(const QString& wallIdentifier)
{
    static const QHash<QString, QString> Walls{
        {u"B"_s, ComponentType::WallB}, {u"C"_s, ComponentType::WallC}, {u"D"_s, ComponentType::WallD}};
    // The type is stored before the state changes below, because the dropdown editor reads it as
    // soon as it is enabled.
    if (Walls.contains(wallIdentifier))
        Require(m_dataContext, "data context").SetSelectedComponentType(Walls.value(wallIdentifier));
    else
        Log::Error(u"Tried to call wall editing with unsupported wall identifier: "_s + wallIdentifier);
    AppController::Instance().SetState(StateType::EditWall);
}

} // namespace Helvard::UI
