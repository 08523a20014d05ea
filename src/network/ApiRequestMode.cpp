/*
 * Converts modes to and from their names through one list, where a name's index equals the
 * enumerator's value, so list and enum must keep the same order.
 */
#include "network/ApiRequestMode.h"

#include <QStringList>

namespace Helvard::Networking {
namespace {

/// By value.
const QStringList Names{u"Production"_s, u"QA1"_s, u"QA2"_s, u"Localhost"_s, u"Offline"_s, u"Development"_s};

} // namespace

QString ToString(ApiRequestMode mode)
{
    const int value = static_cast<int>(mode);
    // A value outside the list, say 9, gives "9", which the parser rejects.
    return Names.value(value, QString::number(value));
}

std::optional<ApiRequestMode> ParseApiRequestMode(const QString& name)
{
    const qsizetype value = Names.indexOf(name);
    return value < 0 ? std::nullopt : std::optional(static_cast<ApiRequestMode>(value));
}

} // namespace Helvard::Networking
