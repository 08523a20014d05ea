#pragma once

#include "data/Forward.h"
#include "rules/JoinParameters.h"

#include <vector>

namespace Helvard::Data::JoinParameters {

/// What one step of a join string matched.
struct StepMatch {
    ParameterMatch kind = ParameterMatch::None;
    std::vector<ComponentVisualizationPtr> choices{};
};

StepMatch GetFirstParameterMatch(const Design& design, const QString& parameter);
StepMatch GetSecondParameterMatch(const Design& design, const StepMatch& previous, const QString& parameter);

/// The choices that the text names: by component, else by a part's component, by type, by a part's type, or last by a
/// part's finish.
StepMatch CheckComponentSubmatch(const QString& parameter, const std::vector<ComponentVisualizationPtr>& targets);

} // namespace Helvard::Data::JoinParameters
