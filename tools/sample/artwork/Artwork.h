#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <map>

/// What the buttons, displays and screens of the car show. Painting text needs a `QGuiApplication`.
namespace Helvard::Sample::Artwork {

/// The button labels are the floors from 0 up, followed by "open", "alarm" and "close".
inline constexpr int FloorLabels = 10;
inline constexpr int ServiceLabels = 3;

/// Where the picture "buttons" has a label: 0 to 1, v up.
QRectF ButtonLabelArea(int label);

/// Every picture, under the texture id by which "fittings.json" knows it.
std::map<QString, QImage> Paint();

} // namespace Helvard::Sample::Artwork
