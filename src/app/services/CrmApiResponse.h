#pragma once

#include "platform/core/OrderedMap.h"

#include <QString>

namespace Helvard {

/// The back end's answer to a contact request.
struct CrmApiResponse {
    /// Any other HTTP status may come too, and 0 when no answer arrived.
    enum class ResponseCode : qint64 {
        Success = 200,
        RequiredFieldsMissing = 400,
        UnauthorizedAccess = 401,
        NotFound = 404,
        SalesForceError = 500,
    };

    /// The names of `headers` are in lower case.
    CrmApiResponse(qint64 code, OrderedMap<QString, QString> headers, QString body);

    bool WasError() const { return responseCode != ResponseCode::Success; }
    /// For the log.
    QString ToString() const;

    ResponseCode responseCode;
    OrderedMap<QString, QString> header;
    QString payload;
};

} // namespace Helvard
