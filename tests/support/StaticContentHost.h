#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace Helvard::Testing {

/// A plain static web server, nginx, on a free port of the loopback address, laid out as a content host: the packages
/// under /mobileApp/Android/ and /mobileApp/iOS/, and the file that the liveness check asks for. It runs without the
/// system's configuration, with every file of its own in a temporary folder, until it is destroyed.
class StaticContentHost {
public:
    /// Serves the packages that `packagesFolder` holds, as helvard-pack wrote them. Throws `Failure` when nginx is not
    /// installed or does not start.
    explicit StaticContentHost(const QString& packagesFolder);
    ~StaticContentHost();
    Q_DISABLE_COPY_MOVE(StaticContentHost)

    /// "127.0.0.1:<port>", as the settings name a content host.
    QString HostName() const;
    /// The paths of the requests answered so far, each followed by a blank and the status, such as
    /// "/mobileApp/Android/catalogue.json 200".
    QStringList Requests() const;

private:
    QTemporaryDir m_folder;
    int m_port = 0;
    QProcess m_server;
};

} // namespace Helvard::Testing
