#pragma once

#include "platform/graphics/Material.h"

#include <QStringList>

#include <vector>

/// The fixed order of named material slots that some component types have. Only handrails do.
namespace Helvard::Visualization::MaterialOrders {

/// The place of a material name, in any letter case; -1 when the order does not hold it.
int GetIndex(const QString& componentType, const QString& materialName);

/// Moves each material to the place of the name that its slot carries, and gives it that name. Materials whose name
/// has no place follow in their old order.
std::vector<Graphics::MaterialPtr>
Remap(const QString& componentType, const std::vector<Graphics::MaterialPtr>& materials, const QStringList& slotNames);

} // namespace Helvard::Visualization::MaterialOrders
