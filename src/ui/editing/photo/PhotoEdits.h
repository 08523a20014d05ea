#pragma once

// What is done to the pixels of a photo on its way to a finish.

#include <QImage>
#include <QRectF>

namespace Helvard::UI::PhotoEdits {

/// The longest side of a texture that every OpenGL ES 3.0 device can show.
inline constexpr int LongestTextureSide = 2048;

/// Quarter turns clockwise.
enum class Rotation { None = 0, Right = 1, HalfCircle = 2, Left = 3 };

/// `None` for an angle that is no quarter turn. The sign of `degrees` does not count.
Rotation RotationOfAngle(int degrees);
QImage RotateTexture(const QImage& picture, Rotation rotation);

/// The pixels that a rectangle given in fractions of the picture covers: at least one, and none outside the picture.
QRect PixelRect(QSize picture, const QRectF& relativeRect);
/// Turns the photo and cuts the rectangle out of the turned one.
QImage Crop(const QImage& photo, Rotation rotation, const QRectF& relativeRect);
/// Scales the picture down when it is longer than `LongestTextureSide`.
QImage FitForTexture(const QImage& picture);

/// An opaque copy with the colours that the car's shader shows for these values. Contrast counts from 0 to 1.
QImage Adjust(const QImage& picture, float brightness, float contrast);

} // namespace Helvard::UI::PhotoEdits
