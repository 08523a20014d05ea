/*
 * Settles the package folder when the app is built: Linux and Windows use the Android packages,
 * Apple's systems the iOS ones.
 */
#include "platform/device/ContentPlatform.h"

#include "platform/core/Log.h"

#include <QSysInfo>

namespace Helvard::Device {

QString ContentPlatformFolder()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_WIN)
    return u"Android"_s;
#elif defined(Q_OS_DARWIN)
    return u"iOS"_s;
#else
    Log::Error(u"There are no content packages for the platform "_s + QSysInfo::productType());
    return u""_s;
#endif
}

} // namespace Helvard::Device
