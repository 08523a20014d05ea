#pragma once

// What the floor editor and the floor mixer offer.

#include "data/Forward.h"
#include "data/catalogue/GenericComponent.h"

#include <QStringList>

#include <vector>

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::UI::FloorOptions {

using Finishes = std::vector<Data::ComponentDataFinish>;

/// The floor editor puts rubber with PVC, although the mixer does not mix it.
inline const QStringList ResilientMaterialIds{QStringLiteral("PVC"), QStringLiteral("RUBBER")};
inline const QStringList PvcMaterialIds{QStringLiteral("PVC")};
inline const QStringList StoneMaterialIds{QStringLiteral("STONE"), QStringLiteral("COMPOSITESTONE")};

/// The selected product's floor materials, each with the finishes that the rules allow, which may be none.
std::vector<Data::GenericComponent> AllowedMaterials(const Data::IDataContext& dataContext);
/// The resilient materials from last to first, then the stones, then the rest.
std::vector<Data::GenericComponent> InEditorOrder(std::vector<Data::GenericComponent> materials);
/// The user's photo finishes, and their mixes of the selected product.
Data::GenericComponent CustomMaterial(const Data::IDataContext& dataContext);

/// Every finish of these floor materials, in the catalogue's order.
Finishes FinishesOf(const Data::Product& product, const QStringList& materialIds);
/// The strips that can lie between the base and the frame of a stone floor.
Finishes ListStrips(const Data::Product& product);

/// The finish that `ingredients` make: the base, the frame and, when there is one, the list strip.
Data::FinishPtr Mix(const QString& productId, const QString& material, const Finishes& ingredients);

} // namespace Helvard::UI::FloorOptions
