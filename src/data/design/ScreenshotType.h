#pragma once

#include <QString>

namespace Helvard::Data {

enum class ScreenshotType { Front = 0, Diagonal = 1, Back = 2, Specification = 3, Preview = 4, Unknown = 5 };

/// The member's name, as saved designs and their file names spell it.
QString ToString(ScreenshotType type);

/// The member of that name; Unknown, after an error line, for any other text.
ScreenshotType GetScreenshotTypeEnum(const QString& typeName);

} // namespace Helvard::Data
