#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {

/// A kind of building or, in the marine market, of vessel.
struct BuildingType {
    QString id;
    QString name; ///< Translation key.

    HELVARD_JSON_RECORD(BuildingType, id, name)
};

} // namespace Helvard::Data
