#pragma once

#include "sample/geometry/Geometry.h"

#include <QRectF>

#include <vector>

/// The closed solids that every part of the car is put together from. Lengths are metres.
namespace Helvard::Sample::Solids {

/// A convex outline, counter-clockwise.
using Outline = std::vector<QVector2D>;

/// Centred on the origin. A radius of half the size gives a circle.
Outline RoundedRectangle(QVector2D size, float radius);
Outline Circle(float diameter);

/// The box between two opposite corners, every edge cut back by `bevel`.
Geometry Box(QVector3D corner, QVector3D opposite, float bevel = 0);

/// A rounded plate that is centred on the origin, lies on the plane z = 0 and faces +z, with a softened front edge.
Geometry Plate(QVector2D size, float thickness, float radius, float bevel);
Geometry Disc(float diameter, float thickness, float bevel);

/// Four bevelled bars inside the edge of `outer`, from z = 0 to `thickness`.
Geometry Frame(const QRectF& outer, float barWidth, float thickness);

/// `profile` drawn along a level path; the profile's y is up. The grain follows the path.
Geometry Sweep(const Outline& profile, const std::vector<QVector3D>& path);

/// `geometry` with the part `area` of a picture (0 to 1, v up) spread over the centred rectangle of `size`.
Geometry Printed(const Geometry& geometry, QVector2D size, const QRectF& area = {0, 0, 1, 1});

} // namespace Helvard::Sample::Solids
