#pragma once

#include "data/Forward.h"

#include <QStringList>

/// What the wall editors do to a design. A wall is named by its component type and a panel by its part type.
/// Nothing here rebuilds the car, and a wall that the design lacks is logged and left out.
namespace Helvard::UI::WallChanges {

bool HasPanels(const Data::Design& design, const QString& wall);
/// The finish of the first of the panels; the wall's own when it has no such panel. Empty without the wall.
QString FinishOf(const Data::Design& design, const QString& wall, const QStringList& panels);

/// One finish for each whole wall, which loses its panels.
void FinishWalls(Data::Design& design, const QStringList& walls, const QString& finish);
/// Adds the panels that are missing. The wall keeps its own finish.
void FinishPanels(Data::Design& design, const QString& wall, const QStringList& panels, const QString& finish);
/// Adds the panels that are missing in the wall's own finish, so the wall looks as before.
void Divide(Data::Design& design, const QString& wall, const QStringList& panels);

/// Fits the frame of the back wall to the whole of that wall as it stands: the frame is there, in `frameFinish` when
/// it is added, while any panel of the wall (or the wall itself, undivided) is glass, and goes with the last glass.
/// Answers whether the design changed.
bool FitGlassFrame(Data::Design& design, const Data::Product& product, const QString& frameFinish);
void SetDecoPackage(Data::Design& design, const QString& package);
void SetLaminateList(Data::Design& design, const QString& list, const QStringList& positions);
/// The component id of the design's choice of that type; empty when it has none.
QString ChosenComponent(const Data::Design& design, const QString& type);

} // namespace Helvard::UI::WallChanges
