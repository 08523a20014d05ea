/*
 * Hands each message to a shared transfer that is started on the client's thread, and reads the
 * outcome back through the transfer's atomics.
 */
#include "platform/io/HttpRequest.h"

#include "platform/io/HttpClient.h"
#include "platform/io/HttpTransfer.h"

namespace Helvard {

HttpRequest::HttpRequest(HttpMessage message) : m_transfer(std::make_shared<HttpTransfer>(std::move(message)))
{
    HttpClient::Instance().Run([transfer = m_transfer](QNetworkAccessManager& network) { transfer->Start(network); });
}

HttpRequest::~HttpRequest()
{
    // The queued action holds the transfer, which so outlives this object. Without a client there
    // is no thread to queue on.
    if (HttpClient* client = HttpClient::Find(); client && !IsDone())
        client->Run([transfer = m_transfer](QNetworkAccessManager&) { transfer->Fail(u"Request aborted"_s); });
}

bool HttpRequest::IsDone() const
{
    return m_transfer->done;
}

void HttpRequest::Wait() const
{
    // Returns at once when `done` is already true.
    m_transfer->done.wait(false);
}

qint64 HttpRequest::DownloadedBytes() const
{
    return m_transfer->downloadedBytes;
}

const HttpResponse& HttpRequest::Response() const
{
    if (!IsDone())
        throw Failure(u"The request has not been answered yet"_s);
    return m_transfer->response;
}

} // namespace Helvard
