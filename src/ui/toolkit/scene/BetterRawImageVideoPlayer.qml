import QtQuick
import QtMultimedia
import Helvard.Toolkit

// Its children are the still picture, which shows while the video does not.
BetterRawImageVideoPlayerBase {
    property alias loops: player.loops
    property alias source: player.source

    videoPlayer: player

    MediaPlayer {
        id: player

        videoOutput: output
    }
    VideoOutput {
        id: output

        anchors.fill: parent
        visible: player.playbackState === MediaPlayer.PlayingState
        z: 1
    }
}
