#pragma once

#include "platform/core/Routine.h"
#include "rules/service/RuleSet.h"

#include <QStringList>

#include <limits>

#include <vector>

namespace Helvard::Data {

/// Downloads the rules files of the releases, a few at once, and waits until each has arrived or has had
/// `timeoutSeconds`. A good download, one JSON object with every rule that a list question asks, replaces the saved
/// copy; after any other, the saved copy is read instead, if it is good. A release whose saved copy is on the device is
/// waited for `standInSeconds` at most, on the frame loop's clock: then the saved copy stands in, and the download goes
/// on as a routine of `owner` that only saves what it brings. A release that has neither is logged and left out of
/// `ruleSets`, which gets the others in order.
Routine FetchRuleSets(QStringList releases, std::vector<RuleSet>& ruleSets, const QObject* owner,
                      double standInSeconds = std::numeric_limits<double>::infinity(), double timeoutSeconds = 30);

} // namespace Helvard::Data
