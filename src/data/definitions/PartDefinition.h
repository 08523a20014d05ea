#pragma once

#include "data/IHelvardHashable.h"
#include "data/definitions/MaterialDefinition.h"

#include <QString>

#include <cstdint>

namespace Helvard::AssetDefinitions {

/// The material of one part of a choice, such as one panel of a wall.
struct PartDefinition {
    QString type;
    MaterialDefinitionPtr materialDefinition; ///< Never null.

    bool operator==(const PartDefinition& other) const
    {
        return type == other.type && *materialDefinition == *other.materialDefinition;
    }

    std::int32_t Hash() const
    {
        const std::int32_t folded = Data::HashFold(Data::HashFold::Of(type)).Add(*materialDefinition).Value();
        return Data::HashFold(folded, 379680150).Value();
    }

    QString ToString() const { return QStringLiteral("%1 | %2").arg(type, materialDefinition->name); }
};

} // namespace Helvard::AssetDefinitions
