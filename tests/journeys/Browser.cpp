#include "Browser.h"

#include <QDesktopServices>

#include <array>

namespace Helvard::Testing {
namespace {

constexpr std::array Schemes{"http", "https"};

} // namespace

Browser::Browser()
{
    for (const char* scheme : Schemes)
        QDesktopServices::setUrlHandler(QLatin1StringView(scheme), this, "Open");
}

Browser::~Browser()
{
    for (const char* scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QLatin1StringView(scheme));
}

} // namespace Helvard::Testing
