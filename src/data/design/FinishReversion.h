#pragma once

#include "data/Forward.h"

#include <QString>

namespace Helvard::Data {

/// Gives every choice and part that wears the finish the one that it has in the design's baseline or, failing that,
/// the product's default. Answers whether there was any.
bool RevertFinish(Design& design, const Product& product, const QString& finishId);

} // namespace Helvard::Data
