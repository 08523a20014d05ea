#pragma once

#include "data/Forward.h"

#include <QString>
#include <QStringList>

namespace Helvard {

/// Brings a design in line with its product's rules, in place, and logs what it changed.
/// A step that finds nothing to work on, such as a design without a ceiling, is passed over.
class DesignAdjuster {
public:
    /// Both must outlive the adjuster.
    DesignAdjuster(const Data::Product& product, Data::Design& design);

    /// Throws when no COP fits the car, or when a rule cannot be evaluated; the changes made until then stay.
    void Run();

private:
    void AdjustMirrors(const QStringList& disabledTypes);
    void AdjustSkirting(const QStringList& mandatoryTypes, const QStringList& disabledTypes);
    void RemoveWallSplits();
    void AdjustHandrail(const QStringList& disabledTypes);
    void RemoveUnplacedBufferRail();
    void AdjustCop();
    void AdjustSecondCop();
    void AlignBackWallMiddlePanel();
    void ReplaceInvalidCeiling();
    void Complete();

    /// Null when the product has no component of the type.
    Data::ComponentVisualizationPtr CreateDefaultChoice(const QString& type) const;
    Data::ComponentVisualizationPtr FindReplacementCop() const;

    const Data::Product& m_product;
    Data::Design& m_design;
    QStringList m_notes;
};

} // namespace Helvard
