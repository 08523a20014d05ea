/*
 * Derives the title anew on each call from the context's current design and selected product, and
 * keeps nothing itself.
 */
#include "ui/screens/design/DesignTitle.h"

#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "scene/screenshots/Specification.h"

namespace Helvard::UI {

QString DesignTitle(const Data::IDataContext& dataContext)
{
    return DisplayName(Require(dataContext.CurrentDesign(), "current design"), dataContext.SelectedProduct().get());
}

} // namespace Helvard::UI
