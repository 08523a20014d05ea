#pragma once

// How the finishes of a material are divided into the rows of a page.

#include "data/Forward.h"
#include "data/catalogue/GenericComponent.h"
#include "platform/core/OrderedMap.h"

#include <vector>

namespace Helvard::UI::FinishCategories {

/// By category id, in the order in which the categories are first met. A finish is in each of its categories.
/// Transparent glass is left out.
OrderedMap<QString, std::vector<Data::ComponentDataFinish>> Group(const Data::GenericComponent& material);

/// The translation key of a category's name; the id itself, after a warning, when the product has none.
QString CaptionKey(const QString& categoryId, const Data::Product& product);

/// Takes "DG07" out of the first category that has it, and moves that category to the end, when the car shape is one
/// that this stone is not made for.
std::vector<Data::GenericComponent> OfferedFor(const QString& carShape, std::vector<Data::GenericComponent> categories);

} // namespace Helvard::UI::FinishCategories
