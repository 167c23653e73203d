import QtQuick
import Varaqon.Core

// The mini player under every page while something is loaded in the player: the position
// line, the cover, the audiobook's and the track's titles, the button row, the volume and a
// close button that stops the player. A tap elsewhere on the bar opens the playing
// audiobook's details page over the current page.
Rectangle {
    id: bar
    objectName: "audioPlayerTab"

    readonly property bool shown: !!PlayerBloc
        && (PlayerBloc.status === PlayerStatus.PlayerStatus.playing
            || PlayerBloc.status === PlayerStatus.PlayerStatus.paused)

    visible: bar.shown
    height: bar.shown ? 96 : 0
    color: Theme.panel

    function openDetails() {
        if (PlayerBloc)
            opener.open(PlayerBloc.bookId)
    }

    AudioDetailsOpener { id: opener }

    MouseArea {
        objectName: "audioPlayerTabArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("player.open")
        onClicked: bar.openDetails()
    }

    PlayerTabSlider {
        id: line
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: -8 }
    }

    Row {
        id: info
        anchors {
            left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter
            verticalCenterOffset: 4
        }
        spacing: 14
        width: Math.max(0, controls.x - anchors.leftMargin - 24)

        AudioCover {
            objectName: "playerTabCover"
            width: 70
            height: 70
            url: PlayerBloc ? PlayerBloc.bookImage : ""
            cacheKey: PlayerBloc ? PlayerBloc.bookId : undefined
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: info.width - 70 - info.spacing
            spacing: 4
            Text {
                objectName: "playerTabBookTitle"
                width: parent.width
                text: PlayerBloc ? PlayerBloc.bookTitle : ""
                color: Theme.text
                font.pixelSize: 16
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "playerTabTrackTitle"
                width: parent.width
                text: PlayerBloc ? PlayerBloc.trackTitle : ""
                color: Theme.hint
                font.pixelSize: 14
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    Row {
        id: controls
        anchors {
            right: close.left; rightMargin: 16; verticalCenter: parent.verticalCenter
            verticalCenterOffset: 4
        }
        spacing: 24

        PlayerButtons {
            anchors.verticalCenter: parent.verticalCenter
            width: 221
            playDiameter: 44
            buttonSize: 40
        }

        AudioVolumeSlider {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(341, Math.max(160, bar.width * 0.2))
        }
    }

    AudioIconButton {
        id: close
        objectName: "playerTabClose"
        anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 12 }
        implicitWidth: 32
        implicitHeight: 32
        icon: "close.svg"
        iconSize: 18
        tooltip: qsTr("player.close")
        onClicked: if (PlayerBloc) PlayerBloc.stop()
    }
}
