import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The round green play/pause button: a pause icon while the player plays this audiobook,
// a play icon otherwise; its name and tooltip say which. On a details page (`details` set) it
// plays the page's audiobook: pause or resume when the player is on it, else the page's tracks
// become the playlist and its prepared track starts. In the mini player it pauses and resumes.
T.Button {
    id: button
    objectName: "playPauseButton"
    property AudioDetailsController details: null
    property int diameter: 64

    readonly property bool current: button.details === null || button.details.isCurrentBook
    readonly property bool showsPause: button.current && !!PlayerBloc && PlayerBloc.playing === true
    readonly property string label: button.showsPause ? qsTr("player.pause") : qsTr("player.play")
    // Opened by the screenshot scene "tooltip" as if the button were hovered.
    readonly property AppToolTip toolTip: tip

    implicitWidth: button.diameter
    implicitHeight: button.diameter
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    display: T.AbstractButton.IconOnly
    text: button.label
    Accessible.name: button.label

    onClicked: {
        if (button.details !== null)
            button.details.playPause()
        else if (PlayerBloc)
            PlayerBloc.playPause()
    }
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Item {
        SvgIcon {
            anchors.centerIn: parent
            // The play triangle looks centred a little to the right of the middle.
            anchors.horizontalCenterOffset: button.showsPause ? 0 : button.diameter / 32
            name: button.showsPause ? "player/pause.svg" : "player/play.svg"
            size: button.diameter / 2
            color: Theme.onGreen
        }
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.green

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressed
            visible: button.down
        }

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: parent.radius
        }
    }

    AppToolTip {
        id: tip
        text: button.label
        visible: button.hovered
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
