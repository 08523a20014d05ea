#pragma once

#include "data/Forward.h"

#include <QString>

namespace Helvard::UI {

/// Gives every choice and part that wears the finish the one that it has in the design's baseline or, failing that,
/// the product's default. Answers whether there was any.
bool RevertFinish(Data::Design& design, const Data::Product& product, const QString& finishId);

/// Deletes one of the user's own finishes for good, and takes it off the car. A failure to store that shows a toast.
void DeleteCustomFinish(Data::IDataContext& dataContext, const QString& finishId);

} // namespace Helvard::UI
