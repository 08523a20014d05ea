#pragma once

#include "data/Forward.h"

#include <QString>
#include <QStringList>

#include <optional>

/// Where a COP model may stand in a design, and where a new one should. A design without wall B counts as one whose
/// wall B has no panels.
namespace Helvard::Data::Rules::CopPositionCompatiblity {

/// In the order of `TransformPosition::COPSubPositions`.
QStringList GetValidPositions(const QString& copId, const Design& design);

/// The same for every COP model.
QStringList GetPreferredPositions(const QString& copId, const Design& design);

/// The first valid position that is also preferred; empty when there is none.
std::optional<QString> RulesMatchCopPreference(const QString& copId, const Design& design);

} // namespace Helvard::Data::Rules::CopPositionCompatiblity
