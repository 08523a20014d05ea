/*
 * Runs the life of one message card. SetToastContents chooses the message, ShowToast resets and
 * reveals the card, and the timeout, a confirmation or a link tap all lead to HideToast. That
 * starts a single fade, whose end emits OnToastExpire and deactivates the card. The text is built
 * anew on each showing and whenever the translation changes.
 */
#include "ui/toolkit/toasts/GenericToast.h"

#include "app/localization/LocalizationController.h"
#include "content/downloads/AssetDownloadManager.h"

namespace Helvard::UI {

using Controllers::LocalizationController;

GenericToast::GenericToast(QQuickItem* parent) : Widget(parent)
{
    SetUpdating(true);
}

QString GenericToast::GetTextContents(MessageId id)
{
    QString key = TextKeyOf(id);
    if (id == MessageId::DownloadsFinished) {
        const auto* downloads = Controllers::AssetDownloadManager::Find();
        // Puts the time into the key with one decimal, so 12.34 becomes "12.3"; without a download
        // manager it is 0.0.
        key = key.arg(downloads ? downloads->LastDownloadTime() : 0, 0, 'f', 1);
    }

    // Escaped before the link is added, so that markup characters in a translation appear as text
    // while the link stays markup.
    QString text = Translate(key).toHtmlEscaped();
    if (id == MessageId::FrameRateWarning) {
        text += uR"( <a href="%1">%2</a>)"_s.arg(RedirectCase::GraphicsSettings,
                                                 Translate(u"ui-mobile-low-performance-warning-2"_s).toHtmlEscaped());
    }
    return text;
}

void GenericToast::OnCreate()
{
    Connect(m_internalLinkOpener, &RichTextInternalLinkOpener::OnLinkPressed, this, [this](const QString& linkId) {
        emit OnToastLinkPressed(this, linkId);
        HideToast();
    });
    Connect(this, &QQuickItem::heightChanged, this, [this] { emit OnToastSizeChange(this); });
}

void GenericToast::SetToastContents(MessageType type, MessageId id)
{
    m_id = id;
    m_type = type;
    // The frame rate warning, the one message with a link, stays until the user acts or HideToast
    // is called.
    m_useTimeout = id != MessageId::FrameRateWarning;
    setObjectName(ToString(id) + u"-toast"_s);
    emit typeChanged();
    Connect(&LocalizationController::Instance(), &LocalizationController::TranslationChanged, this,
            &GenericToast::UpdateToastText);
}

void GenericToast::ShowToast()
{
    // A confirmed card can be asked for again while it is still fading.
    m_hiding.Stop();
    // The card is reused, so its age and opacity must be put back from the last showing.
    m_toastLifetime = 0;
    setOpacity(1);
    SetActive(true);
    UpdateToastText();
}

void GenericToast::UpdateToastText()
{
    m_toastText = GetTextContents(m_id);
    emit toastTextChanged();
}

void GenericToast::HideToast()
{
    // After the timeout OnUpdate calls this in every frame of the fade; without the test each call
    // would start the fade afresh.
    if (!m_hiding.IsRunning())
        m_hiding = StartRoutine(FadeOut());
}

void GenericToast::ConfirmToast()
{
    // Listeners hear of the confirmation at once, and of the expiry only when the fade ends.
    emit OnToastConfirmed(this);
    HideToast();
}

void GenericToast::OnUpdate()
{
    m_toastLifetime += FrameLoop::Instance().UnscaledDeltaTime();
    if (m_useTimeout && m_toastLifetime > ToastTimeoutDuration)
        HideToast();
}

Routine GenericToast::FadeOut()
{
    // The phase grows by the frame's share of 0.25 seconds: a frame of 0.05 seconds takes 0.2 off
    // the opacity.
    for (float phase = 0; phase < 1; phase += FrameLoop::Instance().DeltaTime() / FadeDuration) {
        setOpacity(1 - phase);
        co_await NextFrame{};
    }
    emit OnToastExpire(this);
    SetActive(false);
}

} // namespace Helvard::UI
