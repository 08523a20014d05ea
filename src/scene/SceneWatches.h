#pragma once

#include "platform/core/Routine.h"

namespace Helvard {

class MaterialManager;

/// Looks at the frame rate once a second, and ends when it has warned the user that the rate is too low.
Routine WatchFrameRate();

/// Pulses the materials that mark a missing mesh or, for developers, an unfilled slot. Never ends, so `materials` must
/// outlive the routine.
Routine FlashErrorMaterials(const MaterialManager* materials);

} // namespace Helvard
