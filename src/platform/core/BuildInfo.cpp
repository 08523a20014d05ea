/*
 * Turns two compile-time macros, which must expand to string literals, into strings.
 */
#include "platform/core/BuildInfo.h"

namespace Helvard::BuildInfo {

QString Version()
{
    return QStringLiteral(HELVARD_VERSION);
}

QString CommitHash()
{
    return QStringLiteral(HELVARD_COMMIT);
}

} // namespace Helvard::BuildInfo
