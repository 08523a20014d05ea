/*
 * Carries a signal out of its handler as one byte through a socket pair. `Forward` writes at one
 * end; the notifier wakes `Receive` at the other, in the event loop, where ordinary code may run.
 * The sockets are global because a signal handler is given no object.
 */
#include "platform/device/Termination.h"

#include "platform/core/Failure.h"
#include "platform/core/Guard.h"
#include "platform/core/Text.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace Helvard::Device {
namespace {

constexpr int Signals[] = {SIGTERM, SIGINT};

/// The handler may only write; the notifier reads on the main thread.
int s_sockets[2] = {-1, -1};

void Forward(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(s_sockets[0], &byte, 1);
}

void SetHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

Termination::Termination(std::function<void()> ending) : m_ending(std::move(ending))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_sockets) != 0)
        throw Failure(u"The app cannot watch for the system's request to end"_s);
    m_notifier = std::make_unique<QSocketNotifier>(s_sockets[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &Termination::Receive);
    // Only now do the sockets exist that the handler writes to.
    for (const int signal : Signals)
        SetHandler(signal, Forward);
}

Termination::~Termination()
{
    // The handlers go first, so that none writes to a closed socket, and the notifier goes before
    // the descriptor it watches.
    for (const int signal : Signals)
        SetHandler(signal, SIG_DFL);
    m_notifier.reset();
    for (int& socket : s_sockets)
        ::close(std::exchange(socket, -1));
}

void Termination::Receive()
{
    // Takes one byte a time; if more are waiting the notifier fires again, so two signals call
    // `m_ending` twice.
    char byte = 0;
    if (::read(s_sockets[1], &byte, 1) == 1)
        Guard(m_ending);
}

} // namespace Helvard::Device
