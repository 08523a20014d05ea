#pragma once

#include "platform/core/SoleInstance.h"

#include <QObject>

namespace Helvard::Device {

/// Where the links that the system opens the app with arrive.
class DeepLinkReceiver final : public QObject, public SoleInstance<DeepLinkReceiver> {
    Q_OBJECT

public:
    /// An empty link is ignored.
    void Open(const QString& link)
    {
        if (!link.isEmpty())
            emit LinkOpened(link);
    }

signals:
    void LinkOpened(const QString& link);
};

} // namespace Helvard::Device
