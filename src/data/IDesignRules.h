#pragma once

#include "data/Forward.h"

#include <QStringList>

namespace Helvard::Data {

/// The questions that designs and products put to the rules engine, which lies above them.
/// An implementation is in force from its construction to its destruction, so it needs no wiring.
class IDesignRules {
public:
    /// The implementation in force. While there is none, everything is allowed.
    static IDesignRules& Current();

    virtual ~IDesignRules();
    Q_DISABLE_COPY_MOVE(IDesignRules)

    virtual bool EvaluateCeilingValidity(const QString& ceiling, const Design& design, const Product& product) = 0;
    virtual bool EvaluateCeilingFinishValidity(const QString& finishId, const Design& design,
                                               const Product& product) = 0;
    virtual QStringList GetInvalidCOPPositions(const Design& design, const Product& product) = 0;
    virtual bool IsComponentVisualizationFinishValid(const ComponentVisualization& choice, const Product& product) = 0;

protected:
    IDesignRules();
};

} // namespace Helvard::Data
