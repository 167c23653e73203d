import QtQuick
import Varaqon.Common
import Varaqon.Core

// The controls of the mini player's bar (made the first time the bar is shown): the position
// line, the cover, the titles, the button row, the volume and the close button. A tap on the
// bar elsewhere asks for the playing audiobook's details page.
Item {
    id: tabControls
    signal detailsRequested()

    // The bar itself opens the playing audiobook: a control under the others, first in the bar's
    // Tab order.
    AppItemDelegate {
        id: area
        objectName: "audioPlayerTabArea"
        anchors.fill: parent
        radius: 0
        hoverColor: "transparent"
        text: qsTr("player.open")
        onClicked: tabControls.detailsRequested()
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
                textFormat: Text.PlainText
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
                textFormat: Text.PlainText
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
            width: Math.min(341, Math.max(160, tabControls.width * 0.2))
        }
    }

    IconButton {
        id: close
        objectName: "playerTabClose"
        anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 12 }
        implicitWidth: 32
        implicitHeight: 32
        iconName: "close.svg"
        iconSize: 18
        toolTipText: qsTr("player.close")
        onClicked: if (PlayerBloc) PlayerBloc.stop()
    }
}
