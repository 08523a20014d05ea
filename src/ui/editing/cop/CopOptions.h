#pragma once

#include "data/Forward.h"
#include "data/catalogue/Component.h"
#include "data/catalogue/CopModel.h"

#include <vector>

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

/// Which car operating panels the context's design may take, and what changes with them.
namespace Helvard::UI::CopOptions {

using Families = std::vector<Data::CopModel>;

struct Category {
    Data::ComponentCategory category;
    Families families;
};

/// Copies with only the variants that have a position, pass the rules and have a finish that passes them; a family
/// left without one is dropped.
Families FilterCopModels(Families families, const Data::IDataContext& context);
/// The product's families that have a variant; of those that share an id, the first.
Families DistinctFamilies(const Data::Product& product);
/// The categories come in the order in which their first family is met.
std::vector<Category> FindCopFamilies(const Families& families, const Data::Product& product);
/// A copy without the finishes that the rules reject.
Data::GenericComponent RemoveInvalidFinishes(const Data::GenericComponent& variant, const Data::IDataContext& context);

/// The component of the design's first COP; a null string when it has none.
QString CurrentCopId(const Data::Design& design);
/// Puts the variant into the design at a position that is valid for it, and removes the lintel screen unless the
/// variant carries one.
void ReplaceCop(const QString& variantId, const QString& finishId, const Data::IDataContext& context);
/// Gives the design's COP the finish, and wall A too where that follows the COP. Throws `Failure` without a COP.
void SetCopFinish(const QString& finishId, const Data::IDataContext& context);
void SetWallAFinish(const QString& finishId, const Data::Design& design);

} // namespace Helvard::UI::CopOptions
