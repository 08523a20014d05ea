#pragma once

#include "platform/core/Routine.h"

#include <QByteArray>
#include <QString>

namespace Helvard::Controllers {

/// A text file of the content by its catalogue path, which may begin with "/", as it is on the device now. Empty, after
/// an error line, when it cannot be had, also while its package is still to come: `FetchContentText` waits for that.
QByteArray LoadContentText(const QString& path);

/// `LoadContentText` once the file's package, where it has yet to come, has come or failed to.
Routine FetchContentText(QString path, QByteArray& text);

} // namespace Helvard::Controllers
