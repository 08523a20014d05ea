#pragma once

#include "server/Exchange.h"

#include <functional>

namespace Helvard::Server {

struct BackendOptions {
    /// See `CatalogueFolder`.
    QString catalogueFolder;
    /// See `Inbox`.
    QString inboxFolder;
    /// What a request to the API has to carry.
    QByteArray apiKey;
    QByteArray apiSecret;
    /// Hears of every answer before it is sent, on the thread that sends it.
    std::function<void(const Exchange&)> observer;
};

} // namespace Helvard::Server
