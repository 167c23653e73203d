import QtQuick
import Varaqon.Common
import Varaqon.Core

// The button row of both player views, spread over its width: the repeat menu, previous
// track, play/pause, next track and the speed menu. `details` is the details page's
// audiobook; without it (the mini player) the row drives whatever plays.
Row {
    id: row
    objectName: "playerButtons"
    property AudioDetailsController details: null
    property int playDiameter: 64
    property int buttonSize: 44

    width: 324
    spacing: Math.max(0, (width - repeat.width - previous.width - play.width - next.width
                          - speed.width) / 4)

    RepeatOptionsButton {
        id: repeat
        implicitWidth: row.buttonSize
        implicitHeight: row.buttonSize
        anchors.verticalCenter: parent.verticalCenter
    }
    IconButton {
        id: previous
        implicitWidth: row.buttonSize
        implicitHeight: row.buttonSize
        objectName: "previousButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "player/back_fast.svg"
        iconSize: 28
        toolTipText: qsTr("player.previous")
        onClicked: if (PlayerBloc) PlayerBloc.previous()
    }
    PlayPauseButton {
        id: play
        anchors.verticalCenter: parent.verticalCenter
        details: row.details
        diameter: row.playDiameter
    }
    IconButton {
        id: next
        implicitWidth: row.buttonSize
        implicitHeight: row.buttonSize
        objectName: "nextButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "player/skip_fast.svg"
        iconSize: 28
        toolTipText: qsTr("player.next")
        onClicked: if (PlayerBloc) PlayerBloc.next()
    }
    AudioSpeedButton {
        id: speed
        implicitWidth: row.buttonSize
        implicitHeight: row.buttonSize
        anchors.verticalCenter: parent.verticalCenter
    }
}
