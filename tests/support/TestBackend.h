#pragma once

#include "server/Inbox.h"
#include "server/LocalBackend.h"

#include <QTemporaryDir>

#include <mutex>
#include <vector>

namespace Helvard::Testing {

using Server::Fault;

/// The real local back end on a free port. Declare it before the platform, and give that `SettingsJson()`.
class TestBackend {
public:
    /// Serves `catalogueFolder`, which it never changes; without one, an empty folder that `Put` fills.
    explicit TestBackend(const QString& catalogueFolder = {});

    /// Settings that point the app at this server, laid over `otherSettings`.
    QByteArray SettingsJson(const QByteArray& otherSettings = "{}") const;
    /// "http://127.0.0.1:<port>", followed by `path`.
    QString Url(const QString& path = {}) const;

    /// Writes a file of its own catalogue folder, such as "rules/rules_R1.json".
    void Put(const QString& relativePath, const QByteArray& content);
    /// Writes content files, by their paths, and packs them with the earlier ones.
    void PutContent(const std::vector<std::pair<QString, QByteArray>>& files);

    /// Until `Restart`, connections are refused.
    void Stop() { m_server.Stop(); }
    /// On the same port.
    void Restart() { m_server.Start(m_port); }
    /// Spoils the next `times` answers to requests whose path and query contain `targetPart`.
    void Inject(const QString& targetPart, Fault fault, int times = Server::FaultPlan::Always);
    void ClearFaults() { m_server.Faults().Clear(); }

    /// The answered requests whose path and query contain `targetPart`, in order.
    std::vector<Server::Exchange> Exchanges(const QString& targetPart = {}) const;
    /// The statuses of those.
    std::vector<int> Statuses(const QString& targetPart) const;
    void ClearExchanges();
    Server::Inbox Inbox() const { return Server::Inbox(m_temporary.filePath(QStringLiteral("inbox"))); }

private:
    Server::BackendOptions OptionsFor(const QString& catalogueFolder);
    QString OwnCatalogue() const;

    QTemporaryDir m_temporary;
    mutable std::mutex m_mutex;
    std::vector<Server::Exchange> m_exchanges;
    Server::LocalBackend m_server;
    int m_port;
};

} // namespace Helvard::Testing
