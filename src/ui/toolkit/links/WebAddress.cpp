/*
 * Checks an address, tries the browser, and falls back to the clipboard with a toast. A false
 * result covers both a refusal and the fallback, so a caller cannot tell them apart by it.
 */
#include "ui/toolkit/links/WebAddress.h"

#include "app/services/ToastController.h"
#include "platform/core/Log.h"
#include "platform/device/System.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Helvard::UI {

bool OpenOrCopyWebAddress(const QString& address)
{
    if (!Device::IsWebAddress(address)) {
        Log::Error(u"Refused to open \"%1\": it is not a web address"_s.arg(address));
        return false;
    }
    if (Device::OpenWebAddress(address))
        return true;
    Log::Warning(u"No browser opened %1, so it is on the clipboard"_s.arg(address));
    // Surrounding white space is dropped, so the pasted text is the bare address.
    QGuiApplication::clipboard()->setText(address.trimmed());
    Controllers::ToastController::Instance().ShowToast(MessageId::LinkCopied);
    return false;
}

} // namespace Helvard::UI
