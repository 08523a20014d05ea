#pragma once

#include "data/Forward.h"

#include <QString>

namespace Helvard::UI {

/// Deletes one of the user's own finishes for good, and takes it off the car. A failure to store that shows a toast.
void DeleteCustomFinish(Data::IDataContext& dataContext, const QString& finishId);

} // namespace Helvard::UI
