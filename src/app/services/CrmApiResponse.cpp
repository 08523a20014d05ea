/*
 * Wraps the status, headers and body of an HTTP answer and words them for the log.
 */
#include "app/services/CrmApiResponse.h"

#include "platform/core/Text.h"

#include <utility>

namespace Helvard {
namespace {

QString StatusWord(const CrmApiResponse& response)
{
    using enum CrmApiResponse::ResponseCode;
    switch (response.responseCode) {
    case Success: return response.header.empty() ? u"Success(Honeypot)"_s : u"Success"_s;
    case RequiredFieldsMissing: return u"RequiredFieldsMissing"_s;
    case UnauthorizedAccess: return u"UnauthorizedAccess"_s;
    case SalesForceError: return u"SalesForceError"_s;
    // Codes without a case end here with their number: 404 gives "Unknown Status 404", and 0 gives
    // "Unknown Status 0".
    default: return u"Unknown Status %1"_s.arg(static_cast<qint64>(response.responseCode));
    }
}

} // namespace

// The enumeration has a fixed underlying type, so the cast keeps a code that has no enumerator.
CrmApiResponse::CrmApiResponse(qint64 code, OrderedMap<QString, QString> headers, QString body)
    : responseCode(static_cast<ResponseCode>(code)), header(std::move(headers)), payload(std::move(body))
{
}

QString CrmApiResponse::ToString() const
{
    // All three values go into one `arg` call, so a "%1" inside the payload stays as it is.
    return u"%1\n%2 %3"_s.arg(StatusWord(*this), payload, header.Get(u"error-message"_s));
}

} // namespace Helvard
