/*
 * Collects bare return addresses first and looks up their names only when the text is wanted,
 * which keeps `Capture` free of symbol lookups.
 */
#include "platform/device/StackTrace.h"

#include <QStringList>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Helvard::Device {
namespace {

constexpr int MaximumDepth = 24;

QString NameOf(void* address)
{
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0)
        return QString::asprintf("%p", address);
    // The binary is known but no symbol is: its file name and the offset within it remain, such as
    // "app+0x1a2b".
    if (!symbol.dli_sname) {
        const auto offset = static_cast<char*>(address) - static_cast<char*>(symbol.dli_fbase);
        return QString::fromUtf8(symbol.dli_fname).section(u'/', -1) + QString::asprintf("+0x%tx", offset);
    }
    // A plain C name such as "main" gives null here and is shown as it is. The buffer comes from
    // malloc, hence `free`.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return QString::fromUtf8(readable ? readable.get() : symbol.dli_sname);
}

} // namespace

StackTrace StackTrace::Capture()
{
    std::array<void*, MaximumDepth> addresses{};
    const int count = backtrace(addresses.data(), MaximumDepth);
    StackTrace trace;
    // The first address lies in `Capture` itself and is dropped, so at most 23 of the 24 remain.
    if (count > 1)
        trace.m_addresses.assign(addresses.begin() + 1, addresses.begin() + count);
    return trace;
}

QString StackTrace::ToString() const
{
    QStringList lines;
    for (void* address : m_addresses)
        lines << NameOf(address);
    return lines.join(u'\n');
}

} // namespace Helvard::Device
