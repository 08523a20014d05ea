#pragma once

#include <QString>

namespace Helvard::UI {

/// Opens a web address in the system's browser. Where there is none to open it, the address goes on the clipboard and a
/// toast says so, for the user to paste it wherever they want to send or open it. Anything but an http or https address
/// is refused, with an error line. Returns whether the browser took it.
bool OpenOrCopyWebAddress(const QString& address);

} // namespace Helvard::UI
