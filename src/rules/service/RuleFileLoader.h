#pragma once

#include "rules/service/RuleSet.h"

#include <QStringList>

#include <vector>

namespace Helvard::Data {

/// Downloads the rules files of the releases side by side, blocking until each has arrived or timed out.
/// A good download replaces the saved copy; after any other, the saved copy is read instead. A release that has
/// neither is logged and left out of the answer.
std::vector<RuleSet> FetchRuleSets(const QStringList& releases, double timeoutSeconds = 30);

} // namespace Helvard::Data
