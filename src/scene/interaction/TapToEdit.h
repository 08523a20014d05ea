#pragma once

#include "data/Forward.h"

#include <QPointF>
#include <QString>

/// From a tap on the car to the state that edits the part under it.
namespace Helvard::TapToEdit {

/// False in the states that show the car but must not be left by touching it.
bool AcceptsTaps();

/// Opens the editor of whatever the camera sees at that point of the screen.
void CheckRaycast(QPointF screenPoint, const Data::Design& design);

/// The blocks around the car have no type, and are told apart by `component`.
void OpenEditor(const QString& componentType, const QString& component, const Data::Design& design);

} // namespace Helvard::TapToEdit
