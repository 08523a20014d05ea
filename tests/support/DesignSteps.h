#pragma once

// Steps that many journeys take around the car and its saving.

#include "support/UiDriver.h"

namespace Helvard::Testing {

/// From the car to an editor of the edit menu: "walls", "ceiling", "floor", "cop", "doors" or "accessories".
void OpenFromEditMenu(UiDriver& ui, const QString& part);

/// From the car to an accessory's editor: "handrails", "mirrors", "skirting" or "screens".
void OpenAccessory(UiDriver& ui, const QString& accessory);

/// From any editor back to the car, by the back key.
void CloseEditors(UiDriver& ui);

/// From the car to the design's page.
void OpenDesignPage(UiDriver& ui);

/// Replaces what a text field holds.
void FillIn(UiDriver& ui, const QString& field, const QString& text);

/// From the car to the collection, saving the design under a name that is not taken.
void SaveDesignAs(UiDriver& ui, const QString& name, const QString& collection = {}, const QString& project = {});

/// From the home screen or the collection to the page of a saved design.
void OpenSavedDesign(UiDriver& ui, const QString& name);

} // namespace Helvard::Testing
