#include "platform/device/stereo/HeadTracker.h"

#include "platform/core/Guard.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

#include <QAccelerometer>
#include <QGyroscope>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace Helvard::Device {
namespace {

/// The first back end of a sensor type that is not Qt's stand-in, which makes its readings up; empty without one.
QByteArray RealBackend(const char* sensorType)
{
    const QByteArrayList backends = QSensor::sensorsForType(sensorType);
    const auto real = std::ranges::find_if(backends, [](const QByteArray& id) { return !id.startsWith("dummy."); });
    return real == backends.end() ? QByteArray() : *real;
}

/// Sensors have right-handed axes, with z out of the screen. In landscape the device's top is on the left.
template <typename Reading>
QVector3D InHeadAxes(const Reading& reading)
{
    const QVector3D device(float(reading.x()), float(reading.y()), float(reading.z()));
    return UI::Screen::IsLandscape() ? QVector3D(-device.y(), device.x(), -device.z())
                                     : QVector3D(device.x(), device.y(), -device.z());
}

/// Starts the sensor and calls `use` with each reading and the seconds since the one before.
template <typename Sensor, typename Use>
void Listen(Sensor& sensor, Use use)
{
    constexpr int ReadingsPerSecond = 100;
    static constexpr float LongestGap = 0.1F;

    const QByteArray backend = RealBackend(Sensor::sensorType);
    if (backend.isEmpty())
        return;
    Connect(&sensor, &QSensor::readingChanged, &sensor, [&sensor, use, last = quint64{0}]() mutable {
        const auto& reading = *sensor.reading();
        const quint64 microseconds = reading.timestamp() - std::exchange(last, reading.timestamp());
        use(InHeadAxes(reading), std::min(static_cast<float>(microseconds) / 1e6F, LongestGap));
    });
    sensor.setIdentifier(backend);
    sensor.setDataRate(ReadingsPerSecond);
    if (!sensor.start())
        Log::Warning(u"Could not start the sensor "_s + QString::fromLatin1(backend));
}

} // namespace

struct HeadTracker::Sensors {
    QGyroscope gyroscope;
    QAccelerometer accelerometer;
};

bool HeadTracker::HasGyroscope()
{
    return !RealBackend(QGyroscope::sensorType).isEmpty();
}

HeadTracker::HeadTracker(Source source)
{
    if (source == Source::Mouse) {
        UI::Window::Instance().installEventFilter(this);
        return;
    }
    m_sensors = std::make_unique<Sensors>();
    // Changing hands also reverses the sense of a turn.
    Listen(m_sensors->gyroscope, [this](QVector3D rate, float seconds) { m_orientation.Turn(-rate, seconds); });
    Listen(m_sensors->accelerometer, [this](QVector3D up, float seconds) { m_orientation.Level(up, seconds); });
}

HeadTracker::~HeadTracker() = default;

bool HeadTracker::eventFilter(QObject* /*watched*/, QEvent* event)
{
    constexpr float DegreesPerPixel = 0.4F;
    if (event->type() == QEvent::Leave)
        m_pointer.reset();
    if (event->type() != QEvent::MouseMove)
        return false;

    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->deviceType() != QInputDevice::DeviceType::TouchScreen) {
        const QVector2D turn = QVector2D(mouse->position() - m_pointer.value_or(mouse->position())) * DegreesPerPixel;
        m_orientation.Look(turn.x(), turn.y());
        m_pointer = mouse->position();
    }
    return false;
}

} // namespace Helvard::Device
