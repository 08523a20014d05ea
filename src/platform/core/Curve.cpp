/*
 * Finds the two keys around a time by binary search, then blends their values and slopes.
 */
#include "platform/core/Curve.h"

#include <algorithm>

namespace Helvard {

float Curve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0;
    const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (to == m_keys.begin())
        return to->value;
    const auto from = std::prev(to);
    if (to == m_keys.end())
        return from->value;

    // Cubic Hermite interpolation.
    const float span = to->time - from->time;
    // `from->time <= time < to->time` holds here, so `span` is above zero even when keys share a
    // time.
    const float t = (time - from->time) / span;
    const float rest = 1 - t;
    // From value 0 to 10 with flat slopes, t = 0.25 gives 10 * 0.0625 * 2.5 = 1.5625.
    return from->value + (to->value - from->value) * t * t * (3 - 2 * t) +
           span * t * rest * (from->slope * rest - to->slope * t);
}

} // namespace Helvard
