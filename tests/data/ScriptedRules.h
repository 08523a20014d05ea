/*
 * Answers the rule questions of a design from one list of strings that a test fills in. The list
 * is shared, so an id in it is refused both as a ceiling and as a finish.
 */
#pragma once

#include "data/IDesignRules.h"
#include "data/design/ComponentVisualization.h"

namespace Helvard::Testing {

/// Rules that reject the ceilings, finishes and COP positions that a test lists.
struct ScriptedRules final : Data::IDesignRules {
    bool EvaluateCeilingValidity(const QString& ceiling, const Data::Design&, const Data::Product&) override
    {
        return !rejected.contains(ceiling);
    }
    bool EvaluateCeilingFinishValidity(const QString& finishId, const Data::Design&, const Data::Product&) override
    {
        return !rejected.contains(finishId);
    }
    QStringList GetInvalidCOPPositions(const Data::Design&, const Data::Product&) override { return rejected; }
    bool IsComponentVisualizationFinishValid(const Data::ComponentVisualization& choice, const Data::Product&) override
    {
        return !rejected.contains(choice.Finish());
    }

    // Empty by default, so a new object accepts everything until a test adds ids.
    QStringList rejected;
};

} // namespace Helvard::Testing
