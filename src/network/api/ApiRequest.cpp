#include "network/api/ApiRequest.h"

#include "network/BackendSettings.h"
#include "network/BuildSettingsAsset.h"
#include "platform/core/BuildInfo.h"

#include <QUrl>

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
    HttpMessage message{.url = Uri(), .headers = HeaderContents(), .timeoutSeconds = double(m_timeoutSeconds)};
    if (auto body = Body()) {
        message.method = HttpMessage::Method::Post;
        message.headers[u"Content-Type"_s] = u"application/json"_s;
        message.body = std::move(*body);
    }
    m_request = std::make_unique<HttpRequest>(std::move(message));
    return Until([this] { return IsDone(); });
}

const HttpResponse& ApiRequest::Response() const
{
    return Require(m_request, "answer to a request that was not sent").Response();
}

QString ApiRequest::Encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace Helvard::Networking
