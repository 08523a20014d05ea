/*
 * Starts the attached player once per showing, when its media is not loading. `OnShow` notes the
 * wish in `m_wanted` and tries at once; during loading, `mediaStatusChanged` brings the next try.
 * `OnHide` withdraws the wish and stops the player.
 */
#include "ui/toolkit/scene/BetterRawImageVideoPlayer.h"

#include <QMediaPlayer>

namespace Helvard::UI {

QObject* BetterRawImageVideoPlayer::VideoPlayer() const
{
    return m_player;
}

void BetterRawImageVideoPlayer::SetVideoPlayer(QObject* player)
{
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = qobject_cast<QMediaPlayer*>(player);
    if (player && !m_player)
        Log::Error(u"The video player of "_s + objectName() + u" is no media player"_s);
    if (m_player)
        Connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &BetterRawImageVideoPlayer::PlayWhenLoaded);
}

void BetterRawImageVideoPlayer::OnShow()
{
    m_wanted = true;
    PlayWhenLoaded();
}

void BetterRawImageVideoPlayer::OnHide()
{
    m_wanted = false;
    if (m_player)
        m_player->stop();
}

void BetterRawImageVideoPlayer::PlayWhenLoaded()
{
    if (!m_wanted || !m_player || m_player->mediaStatus() == QMediaPlayer::LoadingMedia)
        return;
    // Cleared before playing, so that later status changes, such as the end of the video, do not
    // start it again.
    m_wanted = false;
    m_player->play();
}

} // namespace Helvard::UI
