#pragma once

#include <QString>

namespace Helvard::Device {

/// Has the graphics driver and Qt keep the shaders that they compile and link in `cacheFolder`, rather than in the
/// user's cache; the driver's stay where the user has chosen a place for them. Call it early, before the threads of the
/// app start and before the first OpenGL context is made: it sets the environment, which the driver reads then.
void KeepShaderCacheIn(const QString& cacheFolder);

} // namespace Helvard::Device
