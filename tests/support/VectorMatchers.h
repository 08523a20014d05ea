#pragma once

#include "support/Printers.h"

#include <QVector3D>

#include <gmock/gmock.h>

namespace Helvard::Testing {

MATCHER_P2(IsWithin, tolerance, expected, "")
{
    return (arg - expected).length() <= tolerance;
}

/// Matches a point or direction no further than `tolerance` from the expected one.
inline auto IsNear(QVector3D expected, float tolerance = 1e-3F)
{
    return IsWithin(tolerance, expected);
}

} // namespace Helvard::Testing
