#pragma once

#include "platform/ui/Widget.h"

#include <QColor>

namespace Helvard::UI {

/// Holds the overlays of the `OverlayController`, and the colour of the `TransitionController`'s fade.
class OverlayLayer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(OverlayLayerBase)
    Q_PROPERTY(QQuickItem* downloadOverlay MEMBER m_downloadOverlay)
    Q_PROPERTY(QQuickItem* designViewTransitionOverlay MEMBER m_designViewTransitionOverlay)
    Q_PROPERTY(QQuickItem* genericLoadingOverlay MEMBER m_genericLoadingOverlay)
    Q_PROPERTY(QQuickItem* genericOkayPrompt MEMBER m_genericOkayPrompt)
    Q_PROPERTY(QColor fadeColor MEMBER m_fadeColor NOTIFY fadeColorChanged)
    /// The splash screen is shown, and already tells the user to wait.
    Q_PROPERTY(bool overSplash MEMBER m_overSplash NOTIFY overSplashChanged)

public:
    Q_INVOKABLE void CloseDownloadOverlay() const;
    Q_INVOKABLE void CloseOkayPrompt() const;

signals:
    void fadeColorChanged();
    void overSplashChanged();

protected:
    void OnCreate() override;

private:
    void FollowSplash();

    QQuickItem* m_downloadOverlay = nullptr;
    QQuickItem* m_designViewTransitionOverlay = nullptr;
    QQuickItem* m_genericLoadingOverlay = nullptr;
    QQuickItem* m_genericOkayPrompt = nullptr;
    QColor m_fadeColor{0, 0, 0, 0};
    bool m_overSplash = false;
};

} // namespace Helvard::UI
