#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Text.h"

#include <QByteArray>

#include <memory>

namespace Helvard {

class HttpTransfer;

/// How a request ended.
struct HttpResponse {
    /// 0 when no answer arrived.
    int code = 0;
    QByteArray body;
    /// Names are in lower case.
    OrderedMap<QString, QString> headers;
    /// No whole answer arrived: no connection, a bad certificate, a time-out, a body cut short.
    bool isNetworkError = false;
    /// A whole answer arrived, with a code of 400 or more.
    bool isHttpError = false;
    /// The body passed the message's `maximumBytes` and was cut off there; a network error too.
    bool isTooLarge = false;
    /// The body's file could not be written for want of room on the device; a network error too.
    bool lackedSpace = false;
    /// What went wrong, for the log.
    QString error;

    bool Failed() const { return isNetworkError || isHttpError; }
    /// Empty when the answer has no such header; case does not matter.
    QString Header(const QString& name) const { return headers.Get(name.toLower()); }
};

/// What to send.
struct HttpMessage {
    enum class Method { Get, Post };

    Method method = Method::Get;
    /// An http or https address, already percent-encoded.
    QString url;
    /// A redirect to another origin is followed without them.
    OrderedMap<QString, QString> headers;
    QByteArray body;
    /// For the whole exchange, redirects included, in real time, whatever pace the answer comes at. Every exchange has
    /// one: one without is refused as a network error.
    double timeoutSeconds = 60;
    /// For a pause in the answer, in real time; 0 for none.
    double stallSeconds = 0;
    /// Of the body. A longer answer is cut off as soon as it passes this, or as soon as it announces more.
    qint64 maximumBytes = 1 << 20;
    /// When set, the body goes into this file, replaced, as it arrives, and the response's `body` stays empty: the
    /// answer is never held whole in memory. Its folder is made when it is missing. Whatever the outcome, the file is
    /// the sender's to remove.
    QString bodyFile;
    /// The slowest pace that the answer may keep over each `paceSeconds`, from the start, in real time; 0 for none. An
    /// answer that trickles in just often enough to pass the `stallSeconds` is given up as a network error after that.
    double minimumBytesPerSecond = 0;
    double paceSeconds = 20;
};

/// One HTTP exchange. It runs on the `HttpClient`'s thread from the moment it is made, and the sender polls it.
/// Destroying it abandons the exchange.
class HttpRequest {
public:
    explicit HttpRequest(HttpMessage message);
    ~HttpRequest();
    Q_DISABLE_COPY_MOVE(HttpRequest)

    bool IsDone() const;
    /// Blocks until it is done, without running an event loop. Not for the main thread, which polls instead.
    void Wait() const;
    /// Bytes of the body received so far.
    qint64 DownloadedBytes() const;
    /// Throws `Failure` until it is done.
    const HttpResponse& Response() const;

private:
    std::shared_ptr<HttpTransfer> m_transfer;
};

} // namespace Helvard
