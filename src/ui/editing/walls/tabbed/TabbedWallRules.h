#pragma once

#include "data/Forward.h"
#include "rules/UiRules.h"

#include <QStringList>

/// Which walls and panels a pick in the tabbed wall editor changes. A wall is named by its component type.
namespace Helvard::UI::TabbedWallRules {

using Data::UiRules::Wall::WallPanelSelection;

bool IsHomeLift(const Data::Product& product);
bool ShouldUsePaneling(const Data::IDataContext& dataContext, const QString& targetWall);
/// Whether the two side walls change as one when this wall is edited.
bool ChangesBothSideWalls(const Data::Product& product, const Data::Design& design, const QString& wall);

/// The part types of the panels that a selection covers; none on anything but walls B, C and D.
QStringList GetStructureTypes(const QString& wall, WallPanelSelection selection);

/// Gives the wall all its panels, unless the selection is the whole wall.
void PreparePanels(Data::Design& design, const QString& wall, WallPanelSelection selection);

/// Puts the finish on the selection, and on whatever changes with it. Answers the selection that it went to, because
/// a home lift takes laminate only on all the panels of a wall.
WallPanelSelection ApplyFinish(Data::Design& design, const Data::Product& product, const QString& wall,
                               WallPanelSelection selection, const Data::ComponentDataFinish& finish);

} // namespace Helvard::UI::TabbedWallRules
