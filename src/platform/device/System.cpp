#include "platform/device/System.h"

#include "platform/core/Log.h"

#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

namespace Helvard::Device {

bool OpenWebAddress(const QString& address)
{
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        Log::Error(u"Refused to open \"%1\": it is not a web address"_s.arg(address));
        return false;
    }
    return QDesktopServices::openUrl(url);
}

QString SystemLocale()
{
    return QLocale(QLocale::system().uiLanguages().value(0)).name();
}

} // namespace Helvard::Device
