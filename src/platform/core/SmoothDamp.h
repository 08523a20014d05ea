#pragma once

#include <cmath>
#include <type_traits>

namespace Helvard {

/// One step of a critically damped spring from `current` towards `target`, which it has nearly reached after about
/// twice `smoothTime` seconds. `velocity` carries the motion from step to step. For numbers and vectors.
/// Within `closeEnough` it lands on the target exactly, so that what it moves need not be drawn again and again.
template <typename Value>
Value SmoothDamp(Value current, Value target, Value& velocity, float smoothTime, float deltaTime, float closeEnough = 0)
{
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    const Value offset = current - target;
    const Value push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    const Value left = (offset + push) * decay;
    if constexpr (std::is_floating_point_v<Value>)
        return std::abs(left) < closeEnough ? target : target + left;
    else
        return left.length() < closeEnough ? target : target + left;
}

} // namespace Helvard
