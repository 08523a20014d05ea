#pragma once

#include <QByteArray>
#include <QString>

namespace Helvard::Server {

/// What the server reads of a request.
struct Request {
    bool isPost = false;
    /// The path and query as they were sent, percent-encoded.
    QString target;
    QByteArray apiKey;
    QByteArray apiSecret;
    /// The version that the client has, from "If-None-Match".
    QByteArray entityTag;
    QByteArray body;
};

enum Status { Ok = 200, NotModified = 304, BadRequest = 400, Unauthorized = 401, NotFound = 404, ServerError = 500 };

struct Answer {
    int status = Ok;
    QByteArray body;
    QByteArray contentType = "application/json";
    QByteArray entityTag;
    /// The connection is closed half-way through the body.
    bool isCutShort = false;
    /// Blanks follow the body up to this many bytes, made as they are sent.
    qint64 paddedSize = 0;
    /// The body comes a byte a second, and the rest at once when the faults are cleared.
    bool isTrickled = false;
};

/// A request that has been answered.
struct Exchange {
    Request request;
    int status = 0;
};

} // namespace Helvard::Server
