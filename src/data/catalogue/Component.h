#pragma once

#include "data/Forward.h"
#include "data/catalogue/Image.h"
#include "data/design/Part.h"
#include "platform/core/JsonRecord.h"

#include <QStringList>

#include <vector>

namespace Helvard::Data {

/// Something a car can be made of. Its id is shared by its option entry, its meshes and the choices that use it.
struct Component {
    QString id;
    QString sapId; ///< The maker's article code.
    QString name;
    QString componentCategory;
    QString componentFamily; ///< For a COP, the id of its CopModel.
    QString type;            ///< A key of DataConstants::ComponentType.
    Image image;
    std::vector<PartPtr> parts;
    QStringList finishingTypes;

    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(Component, id, sapId, name, componentCategory, componentFamily, type, image, parts,
                        finishingTypes)
};

struct ComponentCategory {
    QString id;
    QString name;

    HELVARD_JSON_RECORD(ComponentCategory, id, name)
};

struct ComponentFamily {
    QString id;
    QString name;
    QStringList types; ///< The component types of the family.

    HELVARD_JSON_RECORD(ComponentFamily, id, name, types)
};

} // namespace Helvard::Data
