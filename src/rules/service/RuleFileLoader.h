#pragma once

#include "platform/core/Routine.h"
#include "rules/service/RuleSet.h"

#include <QStringList>

#include <vector>

namespace Helvard::Data {

/// Downloads the rules files of the releases side by side, and waits until each has arrived or has had
/// `timeoutSeconds`. A good download, one JSON object with every rule that a list question asks, replaces the saved
/// copy; after any other, the saved copy is read instead, if it is good. A release that has neither is logged and left
/// out of `ruleSets`, which gets the others in order.
Routine FetchRuleSets(QStringList releases, std::vector<RuleSet>& ruleSets, double timeoutSeconds = 30);

} // namespace Helvard::Data
