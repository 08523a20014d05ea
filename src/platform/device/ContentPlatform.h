#pragma once

#include <QString>

namespace Helvard::Device {

/// The folder on the content host that holds this system's packages. A system that has none is logged and gets "".
QString ContentPlatformFolder();

} // namespace Helvard::Device
