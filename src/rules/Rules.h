#pragma once

// The hand-written design rules, all in the namespace `Helvard::Data::Rules`. They keep no state and run on the main
// thread.

#include "rules/design/CopPositionCompatiblity.h"
#include "rules/design/DesignCompletion.h"
#include "rules/design/OptionRules.h"
#include "rules/placement/PanelGaps.h"
#include "rules/placement/Placement.h"
