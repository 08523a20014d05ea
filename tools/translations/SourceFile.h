#pragma once

#include <QByteArray>
#include <QString>

namespace Helvard::Translation {

/// Throws `std::runtime_error` when the file cannot be read.
QByteArray ReadSourceFile(const QString& path);

} // namespace Helvard::Translation
