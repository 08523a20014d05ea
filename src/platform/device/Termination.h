#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace Helvard::Device {

/// Turns the system's requests to end the app (SIGTERM, and SIGINT from a terminal) into a call of `ending` on the main
/// thread, between two events, so that the app ends as it does when its window is closed. While one lives, it is the
/// only one; its end gives the signals back their default effect.
class Termination final : public QObject {
    Q_OBJECT

public:
    explicit Termination(std::function<void()> ending);
    ~Termination() override;
    Q_DISABLE_COPY_MOVE(Termination)

private:
    void Receive();

    std::function<void()> m_ending;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace Helvard::Device
