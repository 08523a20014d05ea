#pragma once

#include "platform/device/stereo/HeadOrientation.h"

#include <QObject>
#include <QPointF>

#include <memory>
#include <optional>

namespace Helvard::Device {

/// Follows the head of whoever looks at the screen, for as long as it exists. It starts out looking forward.
class HeadTracker final : public QObject {
public:
    enum class Source {
        /// The gyroscope and the accelerometer. Without them the head stays as it is.
        Sensors,
        /// Moving the pointer over the app's window.
        Mouse,
    };

    static bool HasGyroscope();

    explicit HeadTracker(Source source);
    ~HeadTracker() override;

    /// Of the point between the eyes.
    const QQuaternion& Rotation() const { return m_orientation.Rotation(); }
    void Recenter() { m_orientation.Recenter(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Sensors;

    HeadOrientation m_orientation;
    std::unique_ptr<Sensors> m_sensors;
    std::optional<QPointF> m_pointer;
};

} // namespace Helvard::Device
