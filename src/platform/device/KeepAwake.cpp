/*
 * Holds off the screen saver over a D-Bus connection of its own, so that closing the connection is
 * enough to withdraw the request and no cookie has to be kept.
 */
#include "platform/device/KeepAwake.h"

#include "platform/core/Text.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <utility>

namespace Helvard::Device {
namespace {

bool keptAwake = false;

} // namespace

void KeepAwake(bool awake)
{
    // The wish is recorded even without a session bus, so `IsKeptAwake` tells what was last asked
    // for, not what the desktop granted.
    if (std::exchange(keptAwake, awake) == awake || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;

    // The request lasts as long as the connection that made it.
    const QString connection = u"keep-awake"_s;
    if (!awake)
        return QDBusConnection::disconnectFromBus(connection);

    const QString service = u"org.freedesktop.ScreenSaver"_s;
    auto inhibit = QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, u"Inhibit"_s);
    inhibit << u"Helvard"_s << u"Showing an elevator car"_s;
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(inhibit);
}

bool IsKeptAwake()
{
    return keptAwake;
}

} // namespace Helvard::Device
