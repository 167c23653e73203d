import QtQuick
import Varaqon.Common
import Varaqon.Core

// The position of the full player: the elapsed time at the left and "-" with the remaining
// time at the right, the slider below. While the player is on this audiobook the slider
// seeks; otherwise it shows the prepared track from its start and does nothing.
Column {
    id: root
    objectName: "audioPlayerSlider"
    property bool current: true

    readonly property int total: root.current ? (PlayerBloc ? PlayerBloc.totalDuration : 0)
                                              : (PlayerBloc ? PlayerBloc.initialSeconds : 0)
    readonly property int position: root.current && PlayerBloc ? PlayerBloc.currentDuration : 0

    width: 450
    spacing: 2

    Item {
        width: parent.width
        height: elapsed.implicitHeight

        Text {
            id: elapsed
            objectName: "elapsedTime"
            anchors.left: parent.left
            text: PlayerBloc ? PlayerBloc.countDuration(root.position) : ""
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 13
        }
        Text {
            objectName: "remainingTime"
            anchors.right: parent.right
            text: PlayerBloc ? "-" + PlayerBloc.countDuration(Math.max(0, root.total - root.position)) : ""
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 13
        }
    }

    AppSlider {
        id: slider
        objectName: "positionSlider"
        width: parent.width
        from: 0
        // Not current: the prepared track's length + 1, at 0.
        to: root.current ? Math.max(1, root.total) : root.total + 1
        stepSize: 5
        pageSteps: 12
        sourceValue: root.position
        enabled: root.current && !!PlayerBloc && PlayerBloc.status !== PlayerStatus.PlayerStatus.initial
        // The position moves under the pointer only; the seek happens on release.
        live: false
        Accessible.name: qsTr("player.position")
        onMoved: if (PlayerBloc) PlayerBloc.seekTo(Math.floor(slider.value))
    }
}
