#include "server/LocalBackend.h"

#include "platform/core/Failure.h"
#include "server/Router.h"

#include <httplib.h>

#include <algorithm>

namespace Helvard::Server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaximumBodyBytes = 4'000'000;
constexpr int MethodNotAllowed = 405;
constexpr int LengthRequired = 411;
constexpr int UnsupportedMediaType = 415;
/// Padding is made a piece at a time, so that a huge answer costs the server no memory.
constexpr std::size_t PaddingChunkBytes = 65536;

Request Convert(const httplib::Request& request)
{
    const auto header = [&](const char* name) { return QByteArray::fromStdString(request.get_header_value(name)); };
    return {.isPost = request.method == "POST",
            .target = QString::fromStdString(request.target),
            .apiKey = header("x-api-key"),
            .apiSecret = header("x-api-secret"),
            .entityTag = header("If-None-Match"),
            .body = QByteArray::fromStdString(request.body)};
}

void Send(const Answer& answer, FaultPlan& faults, httplib::Response& response)
{
    response.status = answer.status;
    if (!answer.entityTag.isEmpty())
        response.set_header("ETag", answer.entityTag.toStdString());
    const auto size = static_cast<std::size_t>(std::max<qint64>(answer.body.size(), answer.paddedSize));
    if (size == 0)
        return;
    // A provided body goes out as it is, where a stored one would be compressed first.
    response.set_content_provider(size, answer.contentType.toStdString(),
                                  [answer, size, &faults, clearings = faults.Clearings()](
                                      std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      using namespace std::chrono_literals;
                                      if (offset > size || length > size - offset)
                                          return false;
                                      std::size_t count = answer.isCutShort ? length / 2 : length;
                                      if (answer.isTrickled && faults.Pause(clearings, 1s))
                                          count = 1;
                                      const auto bodySize = static_cast<std::size_t>(answer.body.size());
                                      // A client that has gone shows only when a write fails.
                                      bool written = false;
                                      if (offset < bodySize) {
                                          written = sink.write(answer.body.constData() + offset,
                                                               std::min(count, bodySize - offset));
                                      } else {
                                          static const std::string blanks(PaddingChunkBytes, ' ');
                                          written = sink.write(blanks.data(), std::min(count, PaddingChunkBytes));
                                      }
                                      return written && !answer.isCutShort;
                                  });
}

/// Why a request that is not a GET is turned down unread; 0 when it is not. Only a plain body's size can be limited.
int RefusalOf(const httplib::Request& request)
{
    if (request.method != "POST")
        return MethodNotAllowed;
    if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))
        return LengthRequired;
    return request.has_header("Content-Encoding") ? UnsupportedMediaType : 0;
}

} // namespace

LocalBackend::LocalBackend(BackendOptions options) : m_options(std::move(options)) {}

LocalBackend::~LocalBackend()
{
    Stop();
}

int LocalBackend::Start(int port)
{
    Stop();
    m_server = std::make_unique<httplib::Server>();
    // An idle connection would hold one of the threads, and delay stopping.
    m_server->set_keep_alive_max_count(1);
    m_server->set_payload_max_length(MaximumBodyBytes);
    m_server->set_tcp_nodelay(true);
    AddHandlers();

    // The library's own options would let a second server share the port.
    const auto listening = std::make_shared<socket_t>();
    m_server->set_socket_options([listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    const int bound = port == 0                                ? m_server->bind_to_any_port(Loopback)
                      : m_server->bind_to_port(Loopback, port) ? port
                                                               : -1;
    if (bound < 0)
        throw Failure(u"Could not listen on port %1"_s.arg(port));
    // Its backlog is shorter than the burst of requests with which the app starts.
    listen(*listening, SOMAXCONN);

    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::yield();
    return bound;
}

void LocalBackend::Stop()
{
    if (!m_listener.joinable())
        return;
    m_server->stop();
    m_faults.Clear();
    m_listener.join();
}

void LocalBackend::AddHandlers()
{
    m_server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET")
            Handle(request, response);
        else if (const int refusal = RefusalOf(request))
            response.status = refusal;
        else
            return httplib::Server::HandlerResponse::Unhandled;
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server->Post("/.{0,200}", std::bind_front(&LocalBackend::Handle, this));
}

void LocalBackend::Handle(const httplib::Request& received, httplib::Response& response)
{
    const Request request = Convert(received);
    Answer answer = Route(m_options, request);
    m_faults.Apply(request, answer);
    if (m_options.observer)
        m_options.observer({request, answer.status});
    Send(answer, m_faults, response);
}

} // namespace Helvard::Server
