#pragma once

#include <QQuaternion>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <optional>

/// The catalogue keeps poses as lists of number texts: centimetres, and Euler angles in radians.
namespace Helvard::Data {

constexpr float MetresPerCentimetre = 0.01F;
constexpr float CentimetresPerMetre = 100;

/// The shortest text that reads back as `value`.
QString FloatText(float value);

QStringList VectorTexts(QVector3D value);

/// "(0.50, 1.20, -1.00)"; empty without a value.
QString VectorText(const std::optional<QVector3D>& value);

/// Turns about z, then x, then y, all fixed axes.
QQuaternion RotationFromRadians(QVector3D eulerAngles);

QQuaternion TurnAboutUp(float degrees);

/// How a scene rotation is stored: the Euler angles, each in [0, 2 pi), of `rotation` after a half turn about the
/// object's own up axis. Pitched straight up or down, where yaw and roll coincide, the roll is 0.
QStringList RotationTexts(const QQuaternion& rotation);

} // namespace Helvard::Data
