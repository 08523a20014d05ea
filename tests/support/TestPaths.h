#pragma once

#include <QString>

namespace Helvard::Testing {

/// The path of a file below tests/.
QString TestFile(const QString& relativePath);

/// The folder of the generated sample catalogue.
QString SampleFolder();

} // namespace Helvard::Testing
