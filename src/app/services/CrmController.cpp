/*
 * Sends a contact form as JSON in a routine and reports the outcome through the log, a toast and a
 * signal. `m_sendInProgress` is set before the routine starts and turns further requests away
 * until it ends.
 */
#include "app/services/CrmController.h"

#include "app/services/CrmApiResponse.h"
#include "app/services/ToastController.h"
#include "data/design/ContactData.h"
#include "network/api/ReportRequests.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <QScopeGuard>

#include <utility>

namespace Helvard::Controllers {

void CrmController::SendCrm(const Data::ContactData::ContactFormJson& data)
{
    if (m_sendInProgress)
        return Log::Warning(u"CRM sending is currently in progress already"_s);
    // Converted before the routine starts, so the routine owns its bytes and does not need the
    // caller's form while it waits.
    QByteArray json = data.ToJson(true);
    m_sendInProgress = true;
    emit crmSendInProgressChanged();
    StartRoutine(Send(std::move(json)));
}

Routine CrmController::Send(QByteArray json)
{
    // Also when the routine fails or is stopped, so that a later request is not refused.
    const auto endOfSending = qScopeGuard([this] { m_sendInProgress = false; });
    Networking::CrmApiRequest request(std::move(json));
    co_await request.SendApiRequest();

    const HttpResponse& http = request.Response();
    if (http.isNetworkError)
        Log::Error(u"Generic network error: "_s + http.error);

    const CrmApiResponse response(http.code, http.headers, QString::fromUtf8(http.body));
    const QString message = u"CRM backend responded with: "_s + response.ToString();
    if (response.WasError())
        Log::Error(message);
    else
        Log::Info(message);

    // A network error counts as a failure whatever the status says, even 200.
    const bool failed = http.isNetworkError || response.WasError();
    ToastController::Instance().ShowToast(failed ? MessageId::CrmFailed : MessageId::CrmSent);
    // The scope guard runs only when the routine ends, after the signal. Without this line,
    // listeners that read the flag during the signal would still find it set.
    m_sendInProgress = false;
    emit crmSendInProgressChanged();
}

} // namespace Helvard::Controllers
