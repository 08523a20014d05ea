#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {

/// What the user does for a living, chosen during onboarding. Each market has a list of its own.
struct Role {
    QString id;
    QString name; ///< Translation key.

    HELVARD_JSON_RECORD(Role, id, name)
};

} // namespace Helvard::Data
