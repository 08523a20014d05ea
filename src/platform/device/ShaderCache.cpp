#include "platform/device/ShaderCache.h"

#include <QFile>

namespace Helvard::Device {

void KeepShaderCacheIn(const QString& cacheFolder)
{
    // Mesa's drivers, which make a folder of their own inside it.
    if (qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DIR"))
        qputenv("MESA_SHADER_CACHE_DIR", QFile::encodeName(cacheFolder));
}

} // namespace Helvard::Device
