#pragma once

#include "data/catalogue/ProductFamily.h"

#include <vector>

namespace Helvard::Data {
class DataStore;
} // namespace Helvard::Data

namespace Helvard::UI::ProductSelection {

enum class SolutionType { NewBuildings = 0, ExistingBuildings = 1, Marine = 2 };

QString ToString(SolutionType type);

/// The families, none of them empty, that the user's country offers for that kind of project. For existing buildings
/// the full-replacement family also lists the modernization products of the other families.
std::vector<Data::ProductFamily> FamiliesFor(SolutionType type, const Data::DataStore& store);

} // namespace Helvard::UI::ProductSelection
