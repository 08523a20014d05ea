#pragma once

#include "server/BackendOptions.h"
#include "server/FaultPlan.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Helvard::Server {

/// The API, the asset web server and the content host in one, on the loopback address. It answers on threads of its
/// own.
class LocalBackend {
public:
    explicit LocalBackend(BackendOptions options);
    ~LocalBackend();
    Q_DISABLE_COPY_MOVE(LocalBackend)

    /// Listens from now on, and returns the port: any free one for 0. Throws `Failure` when the port is taken.
    int Start(int port);
    /// Clears the faults, finishes the answers that are under way and gives up the port.
    void Stop();

    FaultPlan& Faults() { return m_faults; }

private:
    void AddHandlers();
    void Handle(const httplib::Request& received, httplib::Response& response);

    BackendOptions m_options;
    FaultPlan m_faults;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;
};

} // namespace Helvard::Server
