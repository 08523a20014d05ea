#pragma once

#include "platform/core/Text.h"

#include <QStringList>

namespace Helvard::DataConstants::CarType {

inline const QString Single = u"SINGLE"_s;
inline const QString TTC = u"TTC"_s;
inline const QString TTCDiagonal = u"TTC_ENA"_s;
inline const QString Glass = u"GLASS"_s;

inline const QStringList Valid{Single, TTC, TTCDiagonal, Glass};
/// Through-type cars: they have a door in wall C as well as in wall A.
inline const QStringList TTCTypes{TTC, TTCDiagonal};

} // namespace Helvard::DataConstants::CarType
