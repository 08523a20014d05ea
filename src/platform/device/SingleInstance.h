#pragma once

#include <QLocalServer>
#include <QObject>

namespace Helvard::Device {

/// Keeps two copies of the app from working on one data folder. The first claims the folder for as long as this object
/// or its process lives; a later one hands its link over, through a socket that only the same user can reach.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    /// Throws `Failure` when the folder cannot be opened.
    explicit SingleInstance(const QString& dataFolder);
    ~SingleInstance() override;

    bool IsFirst() const { return m_isFirst; }
    /// Blocks until the first copy has been sent the link, which may be empty. False when it cannot be reached.
    bool HandOver(const QString& link) const;

signals:
    /// In the first copy: the user has started the app again, with that link or without one.
    void StartedAgain(const QString& link);

private:
    void Listen();
    void Accept();

    QString m_socketPath;
    int m_folder;
    bool m_isFirst = false;
    QLocalServer m_server;
};

} // namespace Helvard::Device
