#pragma once

#include "platform/core/SoleInstance.h"

#include <QThread>

#include <functional>

class QNetworkAccessManager;

namespace Helvard {

/// The thread on which every `HttpRequest` runs. Destroying it abandons the requests that are under way.
class HttpClient : public SoleInstance<HttpClient> {
public:
    HttpClient();
    ~HttpClient();

    /// Queues `action` on the client's thread.
    void Run(std::function<void(QNetworkAccessManager&)> action);

private:
    QThread m_thread;
    QNetworkAccessManager* m_network;
};

} // namespace Helvard
