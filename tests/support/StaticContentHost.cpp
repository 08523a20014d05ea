/*
 * Runs nginx as a child process that serves a folder of packages on the loopback address. The
 * constructor lays out a temporary folder with links to the packages, writes a configuration for a
 * free port, starts the server and waits until it accepts connections, with up to three attempts.
 * `m_port` stays 0 until one has succeeded. Requests are read back from the access log, and the
 * destructor stops the server.
 */
#include "support/StaticContentHost.h"

#include "platform/core/Failure.h"
#include "platform/core/Text.h"
#include "platform/io/Files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace Helvard::Testing {
namespace {

/// Free when asked; the server takes it a moment later.
int FreePort()
{
    // Listening without a port number lets the system choose one. The probe closes on return,
    // which frees the port for nginx; as another process could take it in between, the constructor
    // tries more than once.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        throw Failure(u"No free port for the content host"_s);
    return probe.serverPort();
}

QString Nginx()
{
    QString program = QStandardPaths::findExecutable(u"nginx"_s);
    // The sbin folders are often missing from an ordinary user's PATH.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(u"nginx"_s, {u"/usr/sbin"_s, u"/usr/local/sbin"_s});
    if (program.isEmpty())
        throw Failure(u"nginx is not installed: run scripts/setup"_s);
    return program;
}

/// Everything that nginx writes stays in `folder`; the files that it serves lie in `folder`/root.
QByteArray Configuration(const QString& folder, int port)
{
    return uR"(worker_processes 1;
pid %1/nginx.pid;
error_log %1/error.log;
events { worker_connections 64; }
http {
    access_log %1/access.log;
    client_body_temp_path %1/temp/body;
    proxy_temp_path %1/temp/proxy;
    fastcgi_temp_path %1/temp/fastcgi;
    uwsgi_temp_path %1/temp/uwsgi;
    scgi_temp_path %1/temp/scgi;
    types { application/json json; application/zip zip; }
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:%2;
        root %1/root;
    }
}
)"_s.arg(folder, QString::number(port))
        .toUtf8();
}

bool Answers(int port)
{
    // Connects without sending a request, so that the probe adds no line to the access log.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(200);
}

} // namespace

StaticContentHost::StaticContentHost(const QString& packagesFolder)
{
    const QString folder = m_folder.path();
    const QString appFolder = folder + u"/root/mobileApp"_s;
    // Run as root, nginx serves as another user, who has to be let in.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
    // nginx creates temp/body and its siblings itself, but not their parent. The links need an
    // absolute target, as a relative one would be resolved from the link's own folder.
    if (!QDir().mkpath(appFolder) || !QDir().mkpath(folder + u"/temp"_s) ||
        !Files::Write(appFolder + u"/connection"_s, "OK") ||
        !QFile::link(QDir(packagesFolder).absolutePath(), appFolder + u"/Android"_s) ||
        !QFile::link(QDir(packagesFolder).absolutePath(), appFolder + u"/iOS"_s))
        throw Failure(u"The content host's folder cannot be laid out"_s);

    for (int attempt = 0; attempt < 3 && m_port == 0; ++attempt) {
        const int port = FreePort();
        if (!Files::Write(folder + u"/nginx.conf"_s, Configuration(folder, port)))
            throw Failure(u"The content host's configuration cannot be written"_s);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // With the daemon off, nginx stays in the foreground, so `m_server` holds the server
        // itself and can stop it.
        m_server.start(Nginx(), {u"-p"_s, folder, u"-c"_s, folder + u"/nginx.conf"_s, u"-g"_s, u"daemon off;"_s});
        const QDeadlineTimer deadline(10'000);
        while (m_server.state() != QProcess::NotRunning && !deadline.hasExpired() && !Answers(port))
            QThread::msleep(20);
        if (m_server.state() != QProcess::NotRunning && Answers(port)) {
            m_port = port;
        } else {
            // A QProcess can be started again only after its earlier process has ended.
            m_server.kill();
            m_server.waitForFinished();
        }
    }
    if (m_port == 0) {
        // nginx reports early errors on its output and later ones in its log file, so the message
        // carries both.
        throw Failure(u"nginx did not start: "_s + QString::fromUtf8(m_server.readAll()) +
                      QString::fromUtf8(Files::Read(folder + u"/error.log"_s).value_or("")));
    }
}

StaticContentHost::~StaticContentHost()
{
    // On this signal the nginx master stops its worker too, which a kill would not let it do.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

QString StaticContentHost::HostName() const
{
    return u"127.0.0.1:"_s + QString::number(m_port);
}

QStringList StaticContentHost::Requests() const
{
    QStringList requests;
    const QString log = QString::fromUtf8(Files::Read(m_folder.filePath(u"access.log"_s)).value_or(""));
    for (const QString& line : log.split(u'\n', Qt::SkipEmptyParts)) {
        // 127.0.0.1 - - [date] "GET /path HTTP/1.1" 200 123 "-" "agent"
        const QStringList quoted = line.split(u'"');
        if (quoted.size() < 3)
            continue;
        // For the line "GET /a.json HTTP/1.1" 200 12, the second word between the quotes and the
        // first word after them give "/a.json 200".
        const QString path = quoted[1].section(u' ', 1, 1);
        const QString status = quoted[2].trimmed().section(u' ', 0, 0);
        requests.append(path + u' ' + status);
    }
    return requests;
}

} // namespace Helvard::Testing
