#pragma once

#include <QByteArray>
#include <QString>

namespace Helvard::Controllers {

/// A text file of the content by its catalogue path, which may begin with "/". Blocks while its package downloads.
/// Empty, after an error line, when it cannot be had.
QByteArray LoadContentText(const QString& path);

} // namespace Helvard::Controllers
