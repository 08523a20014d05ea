/*
 * Removes a finish from the data context, then reverts it in the current design if the selected
 * product no longer finds it, updating the scene only when the revert reports a change.
 */
#include "ui/editing/common/CustomFinishRemoval.h"

#include "app/services/ToastController.h"
#include "data/catalogue/Product.h"
#include "data/design/FinishReversion.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "scene/SceneManager.h"

namespace Helvard::UI {

using namespace Data;

void DeleteCustomFinish(IDataContext& dataContext, const QString& finishId)
{
    // Read before the removal, which would otherwise hide whether the finish had been there.
    const bool wasStored = dataContext.CustomFinishes().Contains(finishId);
    if (!dataContext.RemoveFinish(finishId) && wasStored)
        Controllers::ToastController::Instance().ShowToast(MessageId::GenericError);

    const ProductPtr product = dataContext.SelectedProduct();
    const bool gone = !Require(product, "product").FindFinish(finishId);
    if (gone && RevertFinish(Require(dataContext.CurrentDesign(), "design"), *product, finishId))
        SceneManager::Instance().UpdateState(false);
}

} // namespace Helvard::UI
