#pragma once

#include "data/Forward.h"

/// The steps that complete a design, in place, before it is built. They throw when the design lacks a choice that they
/// build on, or when a rule fails or gives a malformed answer.
namespace Helvard::Data::Rules {

/// Swaps a door that the rules reject for the data store's current design, then gives the back of the car the wall or
/// the door that the car type calls for.
void AddCorrectDoorsToDesign(Design& design, const Product& product);

/// Gives each COP that shows no offered display the first one, in place of every part but its button settings.
void AddCorrectDisplayTypeToDesign(Design& design, const Product& product);

/// Fits the list that the wall finishes call for, unless the product lets the user choose one.
void AddCorrectLaminateListToDesign(Design& design, const Product& product);

/// Gives the first COP the first button options of the rules, and a second COP those settings that it lacks.
void AddCorrectButtonsToDesign(Design& design, const Product& product);

} // namespace Helvard::Data::Rules
