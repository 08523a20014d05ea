#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::Networking {
class ShareDesignApiRequest;
} // namespace Helvard::Networking

namespace Helvard::UI {

/// Posts the current design to the back end, and offers the link that opens it. It blocks the screen while it is open.
class WebSharePrompt : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(WebSharePromptBase)
    Q_PROPERTY(QString webLinkDeliveryText MEMBER m_webLinkDeliveryText NOTIFY changed)
    /// Empty until the back end has answered.
    Q_PROPERTY(QString webLinkText MEMBER m_webLinkText NOTIFY changed)
    /// Empty unless the design has been stored.
    Q_PROPERTY(QString webLinkUrl MEMBER m_webLinkUrl NOTIFY changed)

public:
    explicit WebSharePrompt(QQuickItem* parent = nullptr);

    /// Opens the prompt. Hiding it abandons the request.
    void Share(Data::IDataContext& dataContext);
    Q_INVOKABLE void OpenWebSharePressed();
    Q_INVOKABLE void CloseWebSharePressed() { SetActive(false); }

signals:
    void changed();

private:
    Routine Deliver(std::shared_ptr<Networking::ShareDesignApiRequest> request);
    void Show(const QString& deliveryKey, const QString& linkText = {}, const QString& url = {});

    QString m_webLinkDeliveryText;
    QString m_webLinkText;
    QString m_webLinkUrl;
};

} // namespace Helvard::UI
