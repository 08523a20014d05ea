#pragma once

#include "data/Forward.h"

/// The poses and sizes of a product document that the scene can use: numbers that are finite, and within bounds wide
/// enough for any car and its landing. Lengths are centimetres, angles radians.
namespace Helvard::Data::PoseChecks {

/// Along each axis, from the car's origin: 100 m.
constexpr double MaximumOffset = 10'000;
/// Some sixteen turns.
constexpr double MaximumAngle = 100;
/// A scale factor, either way; a negative one mirrors.
constexpr double MaximumScale = 100;
/// The width or height of a mirror: 10 m.
constexpr double MaximumSide = 1'000;

/// Refuses, each with an error that names it, the records whose numbers the scene cannot use. A mesh, socket or
/// mirror is left out: it is not drawn. A placement rule is kept but marked refused, so that what it would place is not
/// drawn either, rather than drawn where a missing pose puts it. A text that is not a number counts as 0, as it always
/// has. Any thread may call it.
void RefuseImplausibleRecords(Product& product);

} // namespace Helvard::Data::PoseChecks
