#pragma once

#include <QString>

namespace Helvard::Device {

/// Opens the address in the system's browser. Anything but an http or https address is logged and gives false.
bool OpenWebAddress(const QString& address);

/// The user's language and country, such as "de_DE".
QString SystemLocale();

} // namespace Helvard::Device
