#pragma once

#include "network/api/ApiRequest.h"
#include "platform/core/Log.h"

#include <QStringList>

namespace Helvard::Networking {

/// Posts something that the user cannot send again, and so waits for hours rather than give up.
class PatientApiRequest : public ApiRequest {
public:
    /// The body, in UTF-8.
    const QByteArray json;

protected:
    explicit PatientApiRequest(QByteArray body) : ApiRequest(TimeoutSeconds), json(std::move(body)) {}

    std::optional<QByteArray> Body() const override { return json; }

private:
    static constexpr int TimeoutSeconds = 10'000;
};

/// Posts the contact form.
class CrmApiRequest final : public PatientApiRequest {
public:
    explicit CrmApiRequest(QByteArray payload) : PatientApiRequest(std::move(payload)) {}

    QString GetEndpoint() const override { return u"/public/contact"_s; }
};

/// Posts one log message. Making it logs the report.
class ErrorLoggingApiRequest final : public PatientApiRequest {
public:
    ErrorLoggingApiRequest(LogLevel logType, const QString& message, const QStringList& stackTrace);

    QString GetEndpoint() const override { return u"/public/logs/error/mobile"_s; }
};

} // namespace Helvard::Networking
