/*
 * Builds the one shared table of map region groups when the program starts, so initializers of
 * globals in other source files can't count on it being filled.
 */
#include "data/constants/RegionGroups.h"

namespace Helvard::DataConstants {

const std::vector<Data::RegionGroup> RegionGroups{
    {u"region-EU"_s, {u"EU"_s}, {0.08F, 0.4F}},
    {u"region-NA"_s, {u"NA"_s}, {-0.4F, 0.23F}},
    {u"region-caribbean"_s, {u"caribbean"_s}, {-0.34F, 0.15F}},
    {u"region-central-america"_s, {u"central-america"_s}, {-0.35F, 0.0F}},
    {u"region-SA"_s, {u"SA"_s}, {-0.24F, -0.23F}},
    {u"region-AS-OC"_s, {u"AS"_s, u"OC"_s}, {0.43F, -0.12F}},
    {u"region-ME-AF"_s, {u"ME"_s, u"AF"_s}, {0.13F, -0.04F}},
};

} // namespace Helvard::DataConstants
