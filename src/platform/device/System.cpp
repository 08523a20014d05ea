/*
 * Screens addresses before the desktop gets them, and finds the user's locale.
 */
#include "platform/device/System.h"

#include "platform/core/Log.h"

#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

namespace Helvard::Device {

bool IsWebAddress(const QString& address)
{
    const QUrl url(address.trimmed());
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool OpenWebAddress(const QString& address)
{
    if (!IsWebAddress(address)) {
        Log::Error(u"Refused to open \"%1\": it is not a web address"_s.arg(address));
        return false;
    }
    return QDesktopServices::openUrl(QUrl(address.trimmed()));
}

QString SystemLocale()
{
    // Goes by the first interface language, which may differ from the locale for dates and
    // numbers.
    return QLocale(QLocale::system().uiLanguages().value(0)).name();
}

} // namespace Helvard::Device
