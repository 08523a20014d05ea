#include "data/models/PoseTexts.h"

#include <QGenericMatrix>
#include <QtMath>

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Helvard::Data {

namespace {

float IntoOneTurn(float radians)
{
    // Rounding noise around 0 must not come out as a full turn.
    constexpr float Noise = 1e-6F;
    if (std::abs(radians) < Noise)
        return 0;
    return radians < 0 ? radians + 2 * std::numbers::pi_v<float> : radians;
}

// Readers negate the three angles one by one, so how a straight-up pitch is split between yaw and roll changes the
// pose. QQuaternion::toEulerAngles leaves that to rounding.
QVector3D EulerRadians(const QQuaternion& rotation)
{
    constexpr float GimbalLock = 1e-3F;
    const QMatrix3x3 m = rotation.normalized().toRotationMatrix();
    const float cosPitch = std::hypot(m(1, 0), m(1, 1));
    if (cosPitch < GimbalLock)
        return {std::copysign(std::numbers::pi_v<float> / 2, -m(1, 2)), std::atan2(-m(2, 0), m(0, 0)), 0};
    return {std::atan2(-m(1, 2), cosPitch), std::atan2(m(0, 2), m(2, 2)), std::atan2(m(1, 0), m(1, 1))};
}

} // namespace

QString FloatText(float value)
{
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return QString::fromLatin1(text.data(), result.ptr - text.data());
}

QStringList VectorTexts(QVector3D value)
{
    return {FloatText(value.x()), FloatText(value.y()), FloatText(value.z())};
}

QString VectorText(const std::optional<QVector3D>& value)
{
    if (!value)
        return {};
    const auto fixed = [](float number) { return QString::number(number, 'f', 2); };
    return QStringLiteral("(%1, %2, %3)").arg(fixed(value->x()), fixed(value->y()), fixed(value->z()));
}

QQuaternion RotationFromRadians(QVector3D eulerAngles)
{
    return QQuaternion::fromEulerAngles(eulerAngles * qRadiansToDegrees(1.0F));
}

QQuaternion TurnAboutUp(float degrees)
{
    return QQuaternion::fromAxisAndAngle(0, 1, 0, degrees);
}

QStringList RotationTexts(const QQuaternion& rotation)
{
    const QVector3D angles = EulerRadians(rotation * TurnAboutUp(180));
    return VectorTexts({IntoOneTurn(angles.x()), IntoOneTurn(angles.y()), IntoOneTurn(angles.z())});
}

} // namespace Helvard::Data
