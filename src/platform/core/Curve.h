#pragma once

#include <initializer_list>
#include <vector>

namespace Helvard {

/// A smooth function through key points: a cubic between each two, constant before the first and after the last.
/// For plain easing over 0..1 use `QEasingCurve`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Change of value per unit of time at the key.
        float slope = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    Curve(std::initializer_list<Key> keys) : m_keys(keys) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

} // namespace Helvard
