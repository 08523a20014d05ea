/*
 * Sends one call and tracks its end. The mode in force picks the address and the credentials at
 * sending; after that, either the HTTP client finishes or, for requests that ask for it, the frame
 * loop's clock runs out. Completion is found by polling, and the polling itself records the
 * expiry.
 */
#include "network/api/ApiRequest.h"

#include "network/BackendSettings.h"
#include "network/BuildSettingsAsset.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

#include <QUrl>

#include <utility>

namespace Helvard::Networking {

ApiRequestMode ApiRequest::Mode()
{
    return s_apiRequestOverride ? *s_apiRequestOverride : DevelopmentUtilities::BuildSettingsAsset::Current().apiMode;
}

QString ApiRequest::GetServerAddress()
{
    return BackendSettings::Current().EndpointsOf(Mode()).api;
}

OrderedMap<QString, QString> ApiRequest::HeaderContents()
{
    // Only Production gets the production pair; all other modes share the placeholders.
    const auto settings = BackendSettings::Current();
    const bool production = Mode() == ApiRequestMode::Production;
    return {
        {u"x-api-key"_s, production ? settings.productionKey : settings.placeholderKey},
        {u"x-api-secret"_s, production ? settings.productionSecret : settings.placeholderSecret},
        {u"mobile-app"_s, BuildInfo::Version()},
    };
}

Until ApiRequest::SendApiRequest()
{
    HttpMessage message{.url = Uri(),
                        .headers = HeaderContents(),
                        .timeoutSeconds = double(m_timeoutSeconds),
                        .maximumBytes = MaximumAnswerBytes()};
    // Having a body is what makes the request a POST; an empty but present body counts too.
    if (auto body = Body()) {
        message.method = HttpMessage::Method::Post;
        message.headers[u"Content-Type"_s] = u"application/json"_s;
        message.body = std::move(*body);
    }
    m_request = std::make_unique<HttpRequest>(std::move(message));
    // Clears what an earlier send left behind, or its expiry would end this one at once.
    m_expired.reset();
    m_toldOfLength = false;
    // With a time-out of 60 at clock time 100, the wait ends at 160.
    if (m_deadline == Deadline::AlsoFrameClock && m_timeoutSeconds > 0)
        m_giveUpAt = FrameLoop::Instance().RealTime() + m_timeoutSeconds;
    // The wait refers to this object, which must therefore outlive it.
    return Until([this] { return IsDone(); });
}

bool ApiRequest::IsDone() const
{
    if (!m_request)
        return false;
    // Tested before the clock, so an answer that is already there wins over a deadline passed
    // since the last poll.
    if (m_expired || m_request->IsDone())
        return true;
    if (m_deadline == Deadline::RealTime || FrameLoop::Instance().RealTime() < m_giveUpAt)
        return false;
    m_expired = HttpResponse{.isNetworkError = true, .error = u"Request timeout"_s};
    return true;
}

const HttpResponse& ApiRequest::Response() const
{
    const HttpRequest& request = Require(m_request, "answer to a request that was not sent");
    // IsDone comes first because it may set the expiry that is then tested.
    const HttpResponse& response = IsDone() && m_expired ? *m_expired : request.Response();
    // Logged when the sender reads it: the sender of an error report keeps that line from being reported in turn.
    if (response.isTooLarge && !std::exchange(m_toldOfLength, true))
        Log::Error(u"Cut off the answer from %1: %2"_s.arg(Uri(), response.error));
    return response;
}

QString ApiRequest::Encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace Helvard::Networking
