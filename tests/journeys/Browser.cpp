#include "Browser.h"

#include <QDesktopServices>

#include <array>

namespace Helvard::Testing {
namespace {

constexpr std::array Schemes{"http", "https"};

} // namespace

Browser::Browser(Kind kind)
{
    // A handler that cannot be called is what the system reports as an address that it could not open.
    for (const char* scheme : Schemes)
        QDesktopServices::setUrlHandler(QLatin1StringView(scheme), this, kind == Kind::Present ? "Open" : "Missing");
}

Browser::~Browser()
{
    for (const char* scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QLatin1StringView(scheme));
}

} // namespace Helvard::Testing
