#include "platform/device/SingleInstance.h"

#include "platform/core/Failure.h"
#include "platform/core/Guard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Helvard::Device {
namespace {

constexpr int HandOverMilliseconds = 3000;
constexpr qint64 LongestMessage = 65536;

/// A socket's path has to be short, which the data folder's need not be.
QString SocketPathFor(const QString& dataFolder)
{
    const QByteArray folder = QDir(dataFolder).canonicalPath().toUtf8();
    const QByteArray name = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u"/helvard-"_s +
           QString::fromLatin1(name);
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_socketPath(SocketPathFor(dataFolder)),
      m_folder(open(QFile::encodeName(dataFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_folder < 0)
        throw Failure(u"Could not open the data folder "_s + dataFolder);
    // The folder itself is locked: a lock file would not survive a reset of the user's data, and would survive a crash.
    // On a file system without locks every copy has to count as the first.
    m_isFirst = flock(m_folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (m_isFirst)
        Listen();
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    close(m_folder);
}

bool SingleInstance::HandOver(const QString& link) const
{
    // The first copy may hold the lock and not be listening yet.
    QLocalSocket socket;
    for (const QDeadlineTimer deadline(HandOverMilliseconds); !deadline.hasExpired(); QThread::msleep(50)) {
        socket.connectToServer(m_socketPath, QIODevice::WriteOnly);
        if (socket.waitForConnected(HandOverMilliseconds)) {
            socket.write(link.toUtf8().toPercentEncoding() + '\n');
            return socket.waitForBytesWritten(HandOverMilliseconds);
        }
    }
    return false;
}

void SingleInstance::Listen()
{
    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    Connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    if (!m_server.listen(m_socketPath))
        Log::Warning(u"Links cannot be handed to this copy of the app: "_s + m_server.errorString());
}

void SingleInstance::Accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        Connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        Connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->canReadLine())
                emit StartedAgain(QString::fromUtf8(QByteArray::fromPercentEncoding(socket->readLine().chopped(1))));
            else if (socket->bytesAvailable() > LongestMessage)
                socket->abort();
        });
    }
}

} // namespace Helvard::Device
