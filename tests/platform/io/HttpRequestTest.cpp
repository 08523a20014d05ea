/*
 * Runs HttpRequest against real servers on the loopback interface, whose routes answer soundly,
 * stall, break off, redirect or send far too much. The fixture sets up the routes and starts the
 * server on a thread of its own, and the tests send a message through Fetch, which blocks, or poll
 * the request frame by frame. Routes that wait are released by a latch when the fixture goes, and
 * this has to happen before the server is stopped. Redirects to a second host and a TLS server
 * with a self-signed certificate are covered by servers that their tests start themselves.
 */
#include "platform/io/HttpRequest.h"
#include "platform/core/BackgroundWork.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <csignal>
#include <latch>

namespace Helvard {
namespace {

using httplib::Request;
using httplib::Response;

/// Runs a server on a free port of an address of the loopback interface.
class Listening {
public:
    explicit Listening(httplib::Server& server, const char* address = "127.0.0.1")
        : m_server(server), m_port(server.bind_to_any_port(address))
    {
        // Clients here hang up in the middle of answers. A write to such a closed socket would
        // otherwise raise SIGPIPE and end the process.
        std::signal(SIGPIPE, SIG_IGN);
        // Each connection serves one request, so no idle connection keeps a server thread busy
        // when the server stops.
        server.set_keep_alive_max_count(1);
        m_thread = std::jthread([&server] { server.listen_after_bind(); });
        // stop() has an effect only on a running server. Without this wait, a very short test
        // could stop too early and then join a thread that listens forever.
        while (!server.is_running())
            std::this_thread::yield();
    }
    // The thread is joined after this body, when the members are destroyed, so the server has to
    // be told to stop first.
    ~Listening() { m_server.stop(); }

    QString Url(const char* path, const char* origin = "http://127.0.0.1") const
    {
        return QString::asprintf("%s:%d%s", origin, m_port, path);
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

// The order of the members matters: listening comes last and is destroyed first, while the server,
// the latch and the counter that its handlers use still exist.
class HttpRequestTest : public testing::Test, protected Testing::TestPlatform {
protected:
    HttpRequestTest()
    {
        server.Get("/echo", Echo).Post("/echo", Echo);
        // Without a "to" parameter the route redirects to itself, which makes an endless chain.
        server.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/redirect");
        });
        server.Get("/same", [](const Request&, Response& response) { response.status = 304; });
        server.Get("/cut", [](const Request&, Response& response) {
            // Announces 1000 bytes, sends 5 and gives up, so the client sees the connection end
            // inside the body.
            response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("start", 5);
                return false;
            });
        });
        server.Get("/slow", [this](const Request&, Response&) { testOver.wait(); });
        server.Get("/huge", [this](const Request& request, Response& response) { SendHuge(request, response); });
        // A byte every 10 ms keeps the transfer from ever standing still, so a stall limit of 50
        // ms does not end it but the overall timeout does.
        server.Get("/trickle", [](const Request&, Response& response) {
            response.set_content_provider(1'000'000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return sink.write("x", 1);
            });
        });
        listening.emplace(server);
    }

    // Releases the handlers that wait in /slow. This body runs before the members are destroyed;
    // otherwise stopping the server would wait for those handlers forever.
    ~HttpRequestTest() override { testOver.count_down(); }

    static void Echo(const Request& request, Response& response)
    {
        response.set_header("Seen-Key", request.get_header_value("x-key"));
        response.set_content(request.method + request.body, "text/plain");
    }

    /// 200 MB of blanks, made as they are sent, with or without announcing the length.
    void SendHuge(const Request& request, Response& response)
    {
        static const std::string blanks(65536, ' ');
        // A whole number of blocks, 200,015,872 bytes, so that the last block ends exactly at the
        // announced length.
        constexpr std::size_t Size = 3052 * 65536;
        const auto provide = [this](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= Size) {
                sink.done();
                return true;
            }
            // Counts what is handed to the connection, which shows how soon the client hung up.
            hugeBytesSent += blanks.size();
            return sink.write(blanks.data(), blanks.size());
        };
        if (request.has_param("chunked")) {
            response.set_chunked_content_provider("text/plain", provide);
        } else {
            response.set_content_provider(
                Size, "text/plain",
                [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) { return provide(offset, sink); });
        }
    }

    static HttpResponse Fetch(HttpMessage message)
    {
        // Every message carries this header, so that Echo can tell in Seen-Key whether it arrived.
        message.headers[u"x-key"_s] = u"secret"_s;
        const HttpRequest request(std::move(message));
        request.Wait();
        return request.Response();
    }

    std::atomic<std::size_t> hugeBytesSent = 0;
    std::latch testOver{1};
    httplib::Server server;
    std::optional<Listening> listening;
};

TEST_F(HttpRequestTest, SendsHeadersAndBodyAndIsPolled)
{
    const HttpRequest request({.method = HttpMessage::Method::Post,
                               .url = listening->Url("/echo"),
                               .headers = {{u"x-key"_s, u"k"_s}, {u"Content-Type"_s, u"application/json"_s}},
                               .body = "{}"});
    // Nothing blocks here: the request has to finish while frames go by, unlike in Fetch.
    ASSERT_TRUE(time.StepUntil([&] { return request.IsDone(); }));
    EXPECT_EQ(request.Response().body, "POST{}");
    // The server wrote the name as Seen-Key; the lookup ignores case.
    EXPECT_EQ(request.Response().Header(u"SEEN-KEY"_s), u"k"_s);
}

TEST_F(HttpRequestTest, TellsNetworkErrorsFromHttpErrors)
{
    struct Case {
        HttpMessage message;
        int code;
        bool isNetworkError;
        bool isHttpError;
    };
    // Without a complete answer the code is 0, even for /cut, whose status line had arrived. A 304
    // is neither kind of error. The /slow route is tried twice, so that once the overall timeout
    // ends it and once the stall limit, long before its 10 seconds. A timeout of 0 fails at once,
    // and a redirect may not lead to a file.
    const Case cases[] = {
        {{.url = listening->Url("/same")}, 304, false, false},
        {{.url = listening->Url("/missing")}, 404, false, true},
        {{.url = listening->Url("/cut")}, 0, true, false},
        {{.url = listening->Url("/redirect")}, 0, true, false},
        {{.url = listening->Url("/slow"), .timeoutSeconds = 0.05}, 0, true, false},
        {{.url = listening->Url("/slow"), .timeoutSeconds = 10, .stallSeconds = 0.05}, 0, true, false},
        {{.url = listening->Url("/trickle"), .timeoutSeconds = 0.3, .stallSeconds = 0.05}, 0, true, false},
        {{.url = listening->Url("/echo"), .timeoutSeconds = 0}, 0, true, false},
        {{.url = u"http://127.0.0.1:1/"_s}, 0, true, false},
        {{.url = listening->Url("/redirect?to=file:///etc/passwd")}, 0, true, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.message.url.toStdString());
        const HttpResponse response = Fetch(expected.message);
        EXPECT_EQ(response.code, expected.code);
        EXPECT_EQ(response.isNetworkError, expected.isNetworkError);
        EXPECT_EQ(response.isHttpError, expected.isHttpError);
        // There is an error text exactly when the response counts as failed.
        EXPECT_EQ(response.error.isEmpty(), !response.Failed());
    }
}

TEST_F(HttpRequestTest, AnAnswerIsCutOffAsSoonAsItIsLongerThanItMayBe)
{
    for (const char* path : {"/huge", "/huge?chunked"}) {
        SCOPED_TRACE(path);
        hugeBytesSent = 0;
        const HttpResponse response = Fetch({.url = listening->Url(path), .maximumBytes = 1'000'000});
        EXPECT_TRUE(response.isNetworkError);
        EXPECT_TRUE(response.isTooLarge);
        EXPECT_TRUE(response.body.isEmpty());
        EXPECT_EQ(response.error, u"The answer is longer than 1000000 bytes"_s);
        // The limit of 1,000,000 bytes is passed within the 16th block of 65536. The bound is
        // wider because socket buffers take in more than the client reads, yet it is far below the
        // full 200 MB.
        EXPECT_LT(hugeBytesSent, 50'000'000U);
    }

    // The limit is inclusive: "GET" has 3 bytes, which pass with a maximum of 3 and fail with 2.
    const HttpResponse whole = Fetch({.url = listening->Url("/echo"), .maximumBytes = 3});
    EXPECT_EQ(whole.body, "GET");
    EXPECT_FALSE(whole.Failed());
    EXPECT_TRUE(Fetch({.url = listening->Url("/echo"), .maximumBytes = 2}).isTooLarge);
}

TEST_F(HttpRequestTest, HeadersDoNotFollowARedirectToAnotherHost)
{
    const QString redirect = listening->Url("/redirect?to=");
    EXPECT_EQ(Fetch({.url = redirect + u"/echo"_s}).Header(u"Seen-Key"_s), u"secret"_s);

    // Another address of the loopback interface is another host, and needs no name resolution.
    httplib::Server otherServer;
    otherServer.Get("/echo", Echo);
    const Listening other(otherServer, "127.0.0.2");
    const HttpResponse elsewhere = Fetch({.url = redirect + other.Url("/echo", "http://127.0.0.2")});
    // The body proves that the redirect was followed, so the missing header is not due to a
    // request that never arrived.
    EXPECT_EQ(elsewhere.body, "GET");
    EXPECT_TRUE(elsewhere.Header(u"Seen-Key"_s).isEmpty());
}

TEST_F(HttpRequestTest, RefusesACertificateThatNobodyVouchesFor)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from a minute ago for an hour, so the dates are no reason to refuse it. What remains
    // is that it is signed with its own key.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    ASSERT_TRUE(impostor.is_valid());
    const Listening secure(impostor);

    const HttpResponse response = Fetch({.url = secure.Url("/", "https://127.0.0.1")});
    EXPECT_TRUE(response.isNetworkError);
    EXPECT_TRUE(response.error.contains(u"SSL handshake failed"_s)) << response.error.toStdString();
}

TEST_F(HttpRequestTest, ARequestMayBeDroppedWhileUnderWay)
{
    // The route answers only once the fixture goes, so the request cannot have finished by itself
    // when it is asked for a response or dropped.
    std::optional<HttpRequest> request(HttpMessage{.url = listening->Url("/slow")});
    EXPECT_THROW(request->Response(), Failure);
    request.reset();
    // With the server still silent, the background work ends only if dropping the request cancels
    // it.
    EXPECT_TRUE(time.StepUntil([] { return !BackgroundWork::IsPending(); }, 30));
}

} // namespace
} // namespace Helvard
