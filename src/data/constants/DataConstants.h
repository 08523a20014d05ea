#pragma once

// The fixed keys, ids and small tables that the catalogue, the rules, the scene and the screens share.
// Every comparison against them is case-sensitive.

#include "data/constants/CarShapes.h"
#include "data/constants/CarTypes.h"
#include "data/constants/ComponentIds.h"
#include "data/constants/ComponentTypes.h"
#include "data/constants/FinishKeys.h"
#include "data/constants/MeshKeys.h"
#include "data/constants/Positions.h"
#include "data/constants/ProductIds.h"
#include "data/constants/RegionGroups.h"
