#pragma once

#include "data/Forward.h"
#include "data/definitions/HandrailPiece.h"

#include <vector>

namespace Helvard::AssetDefinitions {

/// Lays the pieces of a handrail choice out along the runs that the rules give: wall D, then C, then B.
/// Passes on the failure of a rule or of an unknown car shape.
std::vector<HandrailPiece> DefineHandrailPieces(const Data::Product& product, const Data::Design& design,
                                                const Data::ComponentVisualization& component);

} // namespace Helvard::AssetDefinitions
