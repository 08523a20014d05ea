#pragma once

#include "platform/core/Curve.h"

#include <vector>

namespace Helvard::Content {

/// A weighted mean of speed samples.
class SpeedEstimate {
public:
    /// Of n samples, the i-th from the oldest weighs `speedWeights` at i / n.
    explicit SpeedEstimate(Curve speedWeights) : m_speedWeights(std::move(speedWeights)) {}

    void AddSample(float speed) { m_latestSpeeds.push_back(speed); }
    void Clear() { m_latestSpeeds.clear(); }
    /// 0 without samples.
    float Average() const;

private:
    Curve m_speedWeights;
    std::vector<float> m_latestSpeeds;
};

} // namespace Helvard::Content
