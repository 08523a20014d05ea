#pragma once

#include <QFile>

#include <span>
#include <vector>

namespace Helvard::Device {

/// The vibration motor of a phone or tablet. Game controllers do not count.
class Vibrator {
public:
    struct Pulse {
        /// Milliseconds from the beginning of the pattern.
        int start = 0;
        /// Milliseconds.
        int length = 0;
        /// 0 to 1.
        float strength = 1;
    };

    Vibrator();

    /// Replaces the pattern that is playing and returns at once. Does nothing on a device without a motor.
    void Play(std::span<const Pulse> pulses);

private:
    QFile m_motor;
    std::vector<int> m_effectIds;
};

} // namespace Helvard::Device
