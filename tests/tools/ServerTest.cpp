/*
 * Runs a real LocalBackend for each test and checks the status codes it answers with. The fixture
 * fills a temporary folder, and Get and Post put together raw requests that StatusOf sends over a
 * plain socket. Requests carry the right key and secret unless a test passes other headers.
 */
#include "platform/core/Failure.h"
#include "platform/io/Files.h"
#include "server/LocalBackend.h"
#include "support/Printers.h"

#include <QDir>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Helvard::Server {
namespace {

const QByteArray Credentials = "x-api-key: key\r\nx-api-secret: secret\r\n";

class LocalServer : public testing::Test {
protected:
    // The members are built before this body runs, so the server is already started when the files
    // are written. Only "range" is served; private.json lies beside it, and the link inside
    // "range" points out to it.
    LocalServer()
    {
        Files::Write(folder.filePath(u"private.json"_s), "private");
        Files::Write(folder.filePath(u"range/rules/rules_R1.json"_s), "rules");
        Files::Write(folder.filePath(u"range/products/a.json"_s), R"({"lastUpdated":"1 pm"})");
        Files::Write(folder.filePath(u"range/products/New Zealand/a.json"_s), R"({"lastUpdated":"2"})");
        QFile::link(folder.filePath(u"private.json"_s), folder.filePath(u"range/rules/link.json"_s));
    }

    /// Sends the bytes as they are, which no HTTP client would.
    int StatusOf(const QByteArray& request) const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        socket.write(request);
        // Waits for a whole first line, or until no more data comes. "HTTP/1.1 200 OK" gives 200,
        // and no answer at all gives 0.
        while (!socket.canReadLine() && socket.waitForReadyRead()) {
        }
        return socket.readLine().split(' ').value(1).toInt();
    }

    int Get(const QByteArray& target, const QByteArray& headers = Credentials) const
    {
        return StatusOf("GET " + target + " HTTP/1.1\r\n" + headers + "\r\n");
    }

    int Post(const QByteArray& body, const QByteArray& headers = Credentials) const
    {
        return StatusOf("POST /api/public/contact HTTP/1.1\r\n" + headers +
                        "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
                        "\r\n\r\n" + body);
    }

    // The order of these members matters: each one uses those above it, and the backend is
    // destroyed before its folder is removed.
    QTemporaryDir folder;
    BackendOptions options{folder.filePath(u"range"_s), folder.filePath(u"inbox"_s), "key", "secret"};
    LocalBackend backend{options};
    // Port 0 lets the system pick a free one, so that tests running side by side do not collide.
    int port = backend.Start(0);
};

TEST_F(LocalServer, AnswersAProductByItsCountryAndTimestamp)
{
    // Peru has no folder of its own and gets the general a.json, stamped "1 pm". New Zealand has
    // its own, stamped "2". A request with the same stamp gets 304, and a different one gets the
    // product.
    EXPECT_EQ(Get("/api/public/package/Peru/a/mobile?lastUpdated=0"), 200);
    EXPECT_EQ(Get("/api/public/package/Peru/a/mobile?lastUpdated=1%20pm"), 304);
    EXPECT_EQ(Get("/api/public/package/New%20Zealand/a/mobile?lastUpdated=1%20pm"), 200);
    EXPECT_EQ(Get("/api/public/package/New%20Zealand/a/mobile?lastUpdated=2"), 304);
    EXPECT_EQ(Get("/api/public/package/Peru/b/mobile?lastUpdated=0"), 404);
}

TEST_F(LocalServer, OnlyTheApiAsksForTheKeyAndTheSecret)
{
    EXPECT_EQ(Get("/api/public/check/"), 200);
    EXPECT_EQ(Get("/api/public/check/", "x-api-key: key\r\nx-api-secret: guess\r\n"), 401);
    // %61 is an "a", so the path reads as the API's once it is decoded, and the missing key must
    // still be noticed.
    EXPECT_EQ(Get("//%61pi/public/check/", "x-api-secret: secret\r\n"), 401);
    EXPECT_EQ(Post("{}", ""), 401);
    EXPECT_EQ(Get("/rules_R1.json", ""), 200);
    EXPECT_EQ(Get("/mobileApp/connection", ""), 200);
}

TEST_F(LocalServer, ServesNothingOutsideItsFolder)
{
    // %2F stands for a slash, %2e for a dot and %00 for a zero byte, so these must be judged after
    // decoding.
    for (const char* target :
         {"/../../private.json", "/..%2F..%2Fprivate.json", "/mobileApp/iOS/%2e%2e%2f%2e%2e%2fprivate.json",
          "/api/public/predesign/..%2F..%2Fprivate", "/rules_R1.json%00"})
        EXPECT_EQ(Get(target), 400) << target;
    EXPECT_EQ(Get("/link.json"), 404);
}

TEST_F(LocalServer, KeepsOnlyWellFormedPostsOfASensibleSize)
{
    EXPECT_EQ(StatusOf("NONSENSE\r\n\r\n"), 400);
    EXPECT_EQ(Get('/' + QByteArray(10'000, 'x')), 414);
    EXPECT_EQ(Post("{\"cut\": "), 400);
    // The body is 5,000,009 bytes long: 5,000,000 of filling and 9 around it.
    EXPECT_EQ(Post("{\"a\": \"" + QByteArray(5'000'000, 'x') + "\"}"), 413);
    EXPECT_EQ(Post("", Credentials + "Transfer-Encoding: chunked\r\n"), 411);
    EXPECT_EQ(Post(R"({"name": "Ada"})"), 200);
    // Only the accepted post may leave a file; the refused ones must not.
    EXPECT_EQ(QDir(folder.filePath(u"inbox/contacts"_s)).entryList(QDir::Files).size(), 1);
}

TEST_F(LocalServer, DoesNotShareItsPort)
{
    EXPECT_THROW(LocalBackend(options).Start(port), Failure);
}

} // namespace
} // namespace Helvard::Server
