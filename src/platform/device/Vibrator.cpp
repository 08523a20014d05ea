/*
 * Drives the motor through the kernel's force feedback interface. The constructor leaves `m_motor`
 * open on the first device that fits, or closed when there is none, which `Play` checks. Each
 * pulse becomes an effect in the device, whose id is kept so that the next pattern can remove it.
 */
#include "platform/device/Vibrator.h"

#include "platform/core/Text.h"

#include <QDir>

#include <linux/input.h>
#include <sys/ioctl.h>

#include <cstdint>

namespace Helvard::Device {

namespace {

/// A built-in motor takes force feedback but, unlike a game controller, has no keys.
bool IsBuiltInMotor(const QFile& device)
{
    unsigned long eventTypes = 0;
    if (ioctl(device.handle(), EVIOCGBIT(0, sizeof eventTypes), &eventTypes) < 0)
        return false;
    // The mask has one bit for each event type: force feedback must be set and keys must not.
    return (eventTypes & (1UL << EV_FF)) != 0 && (eventTypes & (1UL << EV_KEY)) == 0;
}

} // namespace

Vibrator::Vibrator()
{
    const QFileInfoList devices = QDir(u"/dev/input"_s).entryInfoList({u"event*"_s}, QDir::System | QDir::Writable);
    for (const QFileInfo& device : devices) {
        m_motor.setFileName(device.filePath());
        if (m_motor.open(QIODevice::ReadWrite | QIODevice::Unbuffered) && IsBuiltInMotor(m_motor))
            return;
        m_motor.close();
    }
}

void Vibrator::Play(std::span<const Pulse> pulses)
{
    if (!m_motor.isOpen())
        return;

    // Removing an effect also stops it, and frees its place in the device.
    for (const int id : m_effectIds)
        ioctl(m_motor.handle(), EVIOCRMFF, id);
    m_effectIds.clear();

    for (const Pulse& pulse : pulses) {
        // An id of -1 asks for a new effect; the kernel writes the id it chose back into `effect`.
        ff_effect effect{.type = FF_RUMBLE, .id = -1};
        // All pulses are started at once and the kernel delays each: with starts of 0 and 200, the
        // second begins 200 ms after the first. Both values have to fit 16 bits.
        effect.replay = {.length = static_cast<std::uint16_t>(pulse.length),
                         .delay = static_cast<std::uint16_t>(pulse.start)};
        effect.u.rumble.strong_magnitude = static_cast<std::uint16_t>(pulse.strength * UINT16_MAX);
        if (ioctl(m_motor.handle(), EVIOCSFF, &effect) < 0)
            return;
        m_effectIds.push_back(effect.id);

        const input_event play{.type = EV_FF, .code = static_cast<std::uint16_t>(effect.id), .value = 1};
        m_motor.write(reinterpret_cast<const char*>(&play), sizeof play);
    }
}

} // namespace Helvard::Device
