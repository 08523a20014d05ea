#pragma once

#include "data/reference/RegionGroup.h"

#include <vector>

namespace Helvard::DataConstants {

/// The groups of the onboarding map, without their regions: the data store fills a copy of its own.
extern const std::vector<Data::RegionGroup> RegionGroups;

} // namespace Helvard::DataConstants
