/*
 * Reads the resident memory of the process from the VmRSS line of Linux's /proc/self/status.
 */
#include "support/ProcessFigures.h"

#include "platform/io/Files.h"

#include <QRegularExpression>

namespace Helvard::Testing {

double ResidentMegabytes()
{
    const QString status = QString::fromUtf8(Files::Read(u"/proc/self/status"_s).value_or(""));
    const QRegularExpressionMatch match = QRegularExpression(u"VmRSS:\\s*(\\d+) kB"_s).match(status);
    // The kernel gives the figure in kB, so 204800 becomes 200.
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}

} // namespace Helvard::Testing
