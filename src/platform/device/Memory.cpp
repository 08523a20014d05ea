#include "platform/device/Memory.h"

#include <fstream>
#include <limits>
#include <string>

// glibc defines __GLIBC__ in its own headers, so the test has to follow one of them.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Helvard::Device {

bool IsMemoryLow()
{
    std::ifstream figures("/proc/meminfo");
    std::string name;
    long long kilobytes = 0;
    long long total = 0;
    while (figures >> name >> kilobytes) {
        if (name == "MemTotal:")
            total = kilobytes;
        else if (name == "MemAvailable:")
            return kilobytes * 20 < total;
        figures.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return false;
}

void ReturnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void LimitHeapArenas()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace Helvard::Device
