#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace Helvard::Testing {

/// Takes the place of the system's browser while it lives.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser();
    ~Browser() override;

    Q_INVOKABLE void Open(const QUrl& address) { opened.append(address.toString(QUrl::FullyEncoded)); }

    QStringList opened;
};

} // namespace Helvard::Testing
