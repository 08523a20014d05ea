#pragma once

#include <QString>

namespace Helvard::Device {

/// Has the graphics driver keep the shaders that it compiles in `cacheFolder`, rather than in the user's cache, unless
/// the user has chosen a place for them. Call it early, before the threads of the app start and before the first
/// OpenGL context is made: it sets the environment, which the driver reads then.
void KeepShaderCacheIn(const QString& cacheFolder);

} // namespace Helvard::Device
