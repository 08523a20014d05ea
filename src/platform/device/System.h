#pragma once

#include <QString>

namespace Helvard::Device {

/// Whether it is an http or https address with a host, which is all that the app hands to a browser.
bool IsWebAddress(const QString& address);

/// Opens the address in the system's browser. Anything but a web address is logged and gives false, and so does a
/// system without a browser.
bool OpenWebAddress(const QString& address);

/// The user's language and country, such as "de_DE".
QString SystemLocale();

} // namespace Helvard::Device
