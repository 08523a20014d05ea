#pragma once

// Matchers for points and rotations.

#include "support/Printers.h"

#include <QQuaternion>
#include <QVector3D>

#include <gmock/gmock.h>

#include <cmath>

namespace Helvard::Testing {

/// A point within a millimetre of (x, y, z).
MATCHER_P3(IsAt, x, y, z, "")
{
    const QVector3D expected(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return (arg - expected).length() < 1e-3F;
}

/// The rotation of these Euler angles, in degrees.
MATCHER_P3(IsTurned, pitch, yaw, roll, "")
{
    const auto expected =
        QQuaternion::fromEulerAngles(static_cast<float>(pitch), static_cast<float>(yaw), static_cast<float>(roll));
    *result_listener << "whose angles are " << testing::PrintToString(arg.toEulerAngles());
    return std::abs(QQuaternion::dotProduct(arg, expected)) > 1 - 1e-5F;
}

} // namespace Helvard::Testing
