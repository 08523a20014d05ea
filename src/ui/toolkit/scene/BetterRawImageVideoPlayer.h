#pragma once

#include "platform/ui/Widget.h"

QT_FORWARD_DECLARE_CLASS(QMediaPlayer)

namespace Helvard::UI {

/// Plays a video for as long as it is visible. The picture is transparent until `ShowVideo`.
class BetterRawImageVideoPlayer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(BetterRawImageVideoPlayerBase)
    /// A `MediaPlayer`.
    Q_PROPERTY(QObject* videoPlayer READ VideoPlayer WRITE SetVideoPlayer)

public:
    Q_INVOKABLE void ShowVideo() { setOpacity(1); }
    Q_INVOKABLE void HideVideo() { setOpacity(0); }

    QObject* VideoPlayer() const;
    void SetVideoPlayer(QObject* player);

protected:
    void OnCreate() override { HideVideo(); }
    void OnShow() override;
    void OnHide() override;

private:
    /// Playing starts once the file has been opened, and once a showing: asked earlier, the media framework now and
    /// then stalls.
    void PlayWhenLoaded();

    QMediaPlayer* m_player = nullptr;
    bool m_wanted = false;
};

} // namespace Helvard::UI
