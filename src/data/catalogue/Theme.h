#pragma once

#include "data/catalogue/Image.h"
#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {

/// A design theme, under which a product groups its predesigns. The texts are translation keys.
struct Theme {
    QString id;
    QString name;
    QString sublabel;
    QString subtitle;
    QString description;
    Image image;

    HELVARD_JSON_RECORD(Theme, id, name, sublabel, subtitle, description, image)
};

} // namespace Helvard::Data
