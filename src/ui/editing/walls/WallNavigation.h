#pragma once

// The way into a wall editor, and its title: the same whichever editor is shown. Both leave through the history,
// the way that the user came.

#include "data/Forward.h"

#include <QStringList>

namespace Helvard::UI {

/// Makes wall D the selected component type unless that is wall B, C or D; it may be left over from another editor.
/// Answers whether a wall was selected already.
bool EnsureWallIsSelected(Data::IDataContext& dataContext);

/// The translated name of the walls that a pick changes. Empty, after an error line, for a set that has no name.
QString WallTitle(QStringList walls);

} // namespace Helvard::UI
