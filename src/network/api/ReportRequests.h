#pragma once

#include "network/api/ApiRequest.h"
#include "platform/core/Log.h"

#include <QStringList>

namespace Helvard::Networking {

/// Posts something that the app hands in once. An answer that does not come within the usual time-out, on the frame
/// loop's clock too, is a network error: the sender tells the user or drops it, and keeps nothing waiting for longer.
class SubmissionApiRequest : public ApiRequest {
public:
    /// The body, in UTF-8.
    const QByteArray json;

protected:
    explicit SubmissionApiRequest(QByteArray body) : ApiRequest(60, Deadline::AlsoFrameClock), json(std::move(body)) {}

    std::optional<QByteArray> Body() const override { return json; }
};

/// Posts the contact form.
class CrmApiRequest final : public SubmissionApiRequest {
public:
    explicit CrmApiRequest(QByteArray payload) : SubmissionApiRequest(std::move(payload)) {}

    QString GetEndpoint() const override { return u"/public/contact"_s; }
};

/// Posts one log message. Making it logs the report.
class ErrorLoggingApiRequest final : public SubmissionApiRequest {
public:
    ErrorLoggingApiRequest(LogLevel logType, const QString& message, const QStringList& stackTrace);

    QString GetEndpoint() const override { return u"/public/logs/error/mobile"_s; }
};

} // namespace Helvard::Networking
