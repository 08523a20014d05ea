#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace Helvard::Testing {

/// Takes the place of the system's browser while it lives.
class Browser : public QObject {
    Q_OBJECT

public:
    /// `Missing` stands for a system without a browser: nothing takes an address that the app hands on.
    enum class Kind { Present, Missing };

    explicit Browser(Kind kind = Kind::Present);
    ~Browser() override;

    Q_INVOKABLE void Open(const QUrl& address) { opened.append(address.toString(QUrl::FullyEncoded)); }

    QStringList opened;
};

} // namespace Helvard::Testing
