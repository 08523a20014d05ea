#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Says how much of the downloads is done and how long the rest will take: "7 / 10 MB, 6 secs left".
class DownloadIndicatorTextDescription : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DownloadIndicatorTextDescriptionBase)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    /// Rounded up. `speed` is in megabytes a second, and above 0.
    static qint64 GetSecondsLeft(int megabytesLeft, float speed);
    /// Without a speed, only the amount.
    static QString Message(int megabytesLeft, int totalMegabytes, float averageSpeed);

    void SetValues(int megabytesLeft, int totalMegabytes, float averageSpeed);
    const QString& Text() const { return m_text; }

signals:
    void textChanged();

private:
    QString m_text;
};

} // namespace Helvard::UI
