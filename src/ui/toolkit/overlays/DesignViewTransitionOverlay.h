#pragma once

#include "ui/toolkit/downloads/BaseDownloadIndicator.h"
#include "ui/toolkit/downloads/DownloadIndicatorTextDescription.h"
#include "ui/toolkit/downloads/EasedProgress.h"
#include "ui/toolkit/overlays/BaseOverlay.h"

namespace Helvard::UI {

/// Covers the screen while the car is prepared, with the progress of the downloads that it waits for.
class DesignViewTransitionOverlay : public BaseOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(DesignViewTransitionOverlayBase)
    Q_PROPERTY(QQuickItem* backButton MEMBER m_backButton)
    Q_PROPERTY(Helvard::UI::DownloadIndicatorScaleTransform* loadingBar MEMBER m_loadingBar)
    Q_PROPERTY(Helvard::UI::DownloadIndicatorTextDescription* loadingText MEMBER m_loadingText)
    Q_PROPERTY(QQuickItem* errorTip MEMBER m_errorTip)
    Q_PROPERTY(QQuickItem* loadingTip MEMBER m_loadingTip)
    /// The error is content that came as something else, rather than the connection.
    Q_PROPERTY(bool waitsToRetry READ WaitsToRetry NOTIFY waitsToRetryChanged)
    /// The error is a device without room for the content; it comes before `waitsToRetry`.
    Q_PROPERTY(bool lacksSpace READ LacksSpace NOTIFY waitsToRetryChanged)

public:
    using MessageMode = BaseDownloadIndicator::MessageMode;

    void SetMode(MessageMode mode);
    bool WaitsToRetry() const { return m_waitsToRetry; }
    bool LacksSpace() const { return m_lacksSpace; }

signals:
    void waitsToRetryChanged();

protected:
    void OnCreate() override;
    void OnShow() override;
    /// However it was hidden, the `OverlayController` reports it.
    void OnHide() override;

private:
    Routine RefreshBar();
    Routine RefreshText();
    void RefreshErrorTip();

    QQuickItem* m_backButton = nullptr;
    DownloadIndicatorScaleTransform* m_loadingBar = nullptr;
    DownloadIndicatorTextDescription* m_loadingText = nullptr;
    QQuickItem* m_errorTip = nullptr;
    QQuickItem* m_loadingTip = nullptr;
    bool m_waitsToRetry = false;
    bool m_lacksSpace = false;
};

} // namespace Helvard::UI
