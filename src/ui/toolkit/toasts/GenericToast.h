#pragma once

#include "app/services/IToast.h"
#include "ui/toolkit/lists/RichTextLinks.h"

namespace Helvard::UI {

/// The card of one message. It goes away after a few seconds, when it is confirmed, or when its link is tapped.
class GenericToast : public Widget, public Controllers::IToast {
    Q_OBJECT
    QML_NAMED_ELEMENT(GenericToastBase)
    /// Styled text.
    Q_PROPERTY(QString toastText MEMBER m_toastText NOTIFY toastTextChanged)
    Q_PROPERTY(bool isWarning READ IsWarning NOTIFY typeChanged)
    Q_PROPERTY(bool isError READ IsError NOTIFY typeChanged)
    Q_PROPERTY(Helvard::UI::RichTextInternalLinkOpener* internalLinkOpener MEMBER m_internalLinkOpener)

public:
    using MessageId = Helvard::MessageId;
    using MessageType = Helvard::MessageType;

    /// Seconds.
    static constexpr float ToastTimeoutDuration = 5;
    static constexpr float FadeDuration = 0.25f;

    explicit GenericToast(QQuickItem* parent = nullptr);

    /// The translated message as styled text, in which only our own link is markup.
    static QString GetTextContents(MessageId id);

    QQuickItem& RectTransform() override { return *this; }
    void SetToastContents(MessageType type, MessageId id) override;
    void ShowToast() override;
    void UpdateToastText();
    Q_INVOKABLE void HideToast();
    Q_INVOKABLE void ConfirmToast();

    MessageId Id() const { return m_id; }
    bool UseTimeout() const { return m_useTimeout; }
    void SetUseTimeout(bool use) { m_useTimeout = use; }

signals:
    /// The card has faded out, for whatever reason.
    void OnToastExpire(Helvard::UI::GenericToast* card);
    void OnToastSizeChange(Helvard::UI::GenericToast* card);
    void OnToastConfirmed(Helvard::UI::GenericToast* card);
    void OnToastLinkPressed(Helvard::UI::GenericToast* card, const QString& linkId);
    void toastTextChanged();
    void typeChanged();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool IsWarning() const { return m_type == MessageType::Warning; }
    bool IsError() const { return m_type == MessageType::Error; }
    Routine FadeOut();

    RichTextInternalLinkOpener* m_internalLinkOpener = nullptr;
    QString m_toastText;
    MessageId m_id = MessageId::Unknown;
    MessageType m_type = MessageType::Info;
    RoutineHandle m_hiding;
    float m_toastLifetime = 0;
    bool m_useTimeout = true;
};

} // namespace Helvard::UI
