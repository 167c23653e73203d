import QtQuick
import Varaqon.Core

// The keyboard's media keys drive the player everywhere in the program: play/pause, play,
// pause, next and previous track, stop. (A key given as a number would be read as a standard
// key, so the keys are named.)
Item {
    id: keys
    readonly property bool loaded: !!PlayerBloc
        && (PlayerBloc.status === PlayerStatus.PlayerStatus.playing
            || PlayerBloc.status === PlayerStatus.PlayerStatus.paused)

    Shortcut {
        sequence: "Toggle Media Play/Pause"
        context: Qt.ApplicationShortcut
        enabled: keys.loaded
        onActivated: PlayerBloc.playPause()
    }
    Shortcut {
        sequence: "Media Play"
        context: Qt.ApplicationShortcut
        enabled: keys.loaded && PlayerBloc.playing !== true
        onActivated: PlayerBloc.playPause()
    }
    Shortcut {
        sequence: "Media Pause"
        context: Qt.ApplicationShortcut
        enabled: keys.loaded && PlayerBloc.playing === true
        onActivated: PlayerBloc.playPause()
    }
    Shortcut {
        sequence: "Media Next"
        context: Qt.ApplicationShortcut
        enabled: keys.loaded
        onActivated: PlayerBloc.next()
    }
    Shortcut {
        sequence: "Media Previous"
        context: Qt.ApplicationShortcut
        enabled: keys.loaded
        onActivated: PlayerBloc.previous()
    }
    Shortcut {
        sequence: "Media Stop"
        context: Qt.ApplicationShortcut
        enabled: keys.loaded
        onActivated: PlayerBloc.stop()
    }
}
