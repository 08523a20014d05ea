#pragma once

namespace Helvard::Testing {

/// What this process holds in memory now, in MB, the software renderer's buffers included; 0 when the system does not
/// say.
double ResidentMegabytes();

} // namespace Helvard::Testing
