#pragma once

#include "sample/geometry/Geometry.h"
#include "sample/models/Car.h"
#include "sample/range/Components.h"

#include <QColor>
#include <QImage>

/// The light that a ceiling throws on the car, as one picture of four charts. Ceilings are symmetrical, so opposite
/// walls share a chart.
namespace Helvard::Sample::LightMap {

enum class Surface { EndWall, SideWall, Floor, Ceiling };

/// `geometry`, which stands at its place in the car, with light-map coordinates on the chart of `surface`.
Geometry Charted(const Geometry& geometry, Surface surface, const Car& car);

/// sRGB; half of full scale, in linear light, shows a finish in its own colour.
QImage Bake(const Car& car, const CeilingSpec& ceiling, const QColor& tint);

} // namespace Helvard::Sample::LightMap
