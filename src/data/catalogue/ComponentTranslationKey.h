#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {

struct ComponentTranslationKey {
    QString id;   ///< Component id.
    QString name; ///< Translation key of the component's display name.

    HELVARD_JSON_RECORD(ComponentTranslationKey, id, name)
};

} // namespace Helvard::Data
