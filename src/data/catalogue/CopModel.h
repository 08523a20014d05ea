#pragma once

#include "data/catalogue/GenericComponent.h"
#include "platform/core/JsonRecord.h"

#include <QString>

#include <utility>
#include <vector>

namespace Helvard::Data {

/// A family of car operating panels.
struct CopModel {
    QString id; ///< What the family's components name as their `componentFamily`.
    QString name;
    QString label;
    QString image; ///< Thumbnail path.
    QString componentCategory;
    std::vector<GenericComponent> copTypes; ///< The variants.

    void OverrideTypes(std::vector<GenericComponent> newTypes) { copTypes = std::move(newTypes); }
    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(CopModel, id, name, label, image, componentCategory, copTypes)
};

} // namespace Helvard::Data
