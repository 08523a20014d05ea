/*
 * Runs a network manager on a thread of its own and passes actions to it through that thread's
 * event queue, so callers never touch the manager directly.
 */
#include "platform/io/HttpClient.h"

#include "platform/core/Guard.h"

#include <QNetworkAccessManager>

namespace Helvard {

HttpClient::HttpClient() : m_network(new QNetworkAccessManager)
{
    m_network->moveToThread(&m_thread);
    // Deferred deletions still run as the thread finishes, so the manager is deleted there.
    QObject::connect(&m_thread, &QThread::finished, m_network, &QObject::deleteLater);
    m_thread.setObjectName(u"HTTP"_s);
    m_thread.start();
}

HttpClient::~HttpClient()
{
    m_thread.quit();
    m_thread.wait();
}

void HttpClient::Run(std::function<void(QNetworkAccessManager&)> action)
{
    QMetaObject::invokeMethod(
        m_network, [network = m_network, action = std::move(action)] { Guard([&] { action(*network); }); },
        Qt::QueuedConnection);
}

} // namespace Helvard
