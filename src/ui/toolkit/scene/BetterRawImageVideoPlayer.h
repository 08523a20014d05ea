#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Plays a video for as long as it is visible. The picture is transparent until `ShowVideo`.
class BetterRawImageVideoPlayer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(BetterRawImageVideoPlayerBase)
    /// A `MediaPlayer`.
    Q_PROPERTY(QObject* videoPlayer MEMBER m_videoPlayer)

public:
    Q_INVOKABLE void ShowVideo() { setOpacity(1); }
    Q_INVOKABLE void HideVideo() { setOpacity(0); }

protected:
    void OnCreate() override { HideVideo(); }
    void OnShow() override { QMetaObject::invokeMethod(m_videoPlayer, "play"); }
    void OnHide() override { QMetaObject::invokeMethod(m_videoPlayer, "stop"); }

private:
    QObject* m_videoPlayer = nullptr;
};

} // namespace Helvard::UI
