/*
 * Divides by the sum of the weights, so these need not add up to 1.
 */
#include "content/downloads/SpeedEstimate.h"

namespace Helvard::Content {

float SpeedEstimate::Average() const
{
    float weightedSum = 0;
    float totalWeight = 0;
    float position = 0;
    for (const float speed : m_latestSpeeds) {
        // The position counts from 1: of four samples, the oldest is weighed at 0.25 and the
        // newest at 1.
        const float weight = m_speedWeights.Evaluate(++position / static_cast<float>(m_latestSpeeds.size()));
        weightedSum += speed * weight;
        totalWeight += weight;
    }
    return totalWeight > 0 ? weightedSum / totalWeight : 0;
}

} // namespace Helvard::Content
