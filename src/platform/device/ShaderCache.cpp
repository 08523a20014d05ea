#include "platform/device/ShaderCache.h"

#include <QFile>

namespace Helvard::Device {

void KeepShaderCacheIn(const QString& cacheFolder)
{
    // Mesa's drivers, which make a folder of their own inside it.
    if (qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DIR"))
        qputenv("MESA_SHADER_CACHE_DIR", QFile::encodeName(cacheFolder));
    // Qt keeps the programs that it has linked in a folder of its own below the user's cache folder, which it takes
    // from here.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheFolder));
}

} // namespace Helvard::Device
