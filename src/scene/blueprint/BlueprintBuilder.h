#pragma once

#include "data/Forward.h"
#include "scene/blueprint/Blueprint.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Helvard {

/// Turns a design into the blueprint of its car. One builder serves one rebuild: adjust, then build.
class BlueprintBuilder {
public:
    BlueprintBuilder(Data::ProductPtr product, Data::DesignPtr design);

    /// Brings the design in line with the product's rules, in place. Throws when no COP fits the car, or when a rule
    /// cannot be evaluated; the changes made until then stay.
    void MakeDesignAdjustments();

    /// Gaps in the catalogue are logged and worked around. Throws without a product or a design, and on an unknown
    /// car shape.
    Blueprint Build();

    /// Gives a choice the product's first component of its type, and the first finish that suits that.
    void ReplaceComponentWithDefault(const QString& component);

    /// The design's component ids that the product lacks, each logged as an error. Empty without a product or design.
    std::optional<QStringList> VerifyComponentAvailability() const;

private:
    void RequireProductAndDesign() const;

    Data::ProductPtr m_product;
    Data::DesignPtr m_design;
};

} // namespace Helvard
