import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The round green play/pause button: a pause icon while the player plays this audiobook,
// a play icon otherwise. On a details page (`details` set) it plays the page's audiobook:
// pause or resume when the player is on it, else the page's tracks become the playlist and
// its prepared track starts. In the mini player it pauses and resumes.
Rectangle {
    id: button
    objectName: "playPauseButton"
    property AudioDetailsController details: null
    property int diameter: 64

    readonly property bool current: button.details === null || button.details.isCurrentBook
    readonly property bool showsPause: button.current && !!PlayerBloc && PlayerBloc.playing === true
    readonly property string label: button.showsPause ? qsTr("player.pause") : qsTr("player.play")

    function press() {
        if (button.details !== null)
            button.details.playPause()
        else if (PlayerBloc)
            PlayerBloc.playPause()
    }

    implicitWidth: diameter
    implicitHeight: diameter
    radius: diameter / 2
    color: mouse.pressed ? Qt.darker(Theme.green, 1.15) : Theme.green
    border.width: button.activeFocus ? 3 : 0
    border.color: Qt.lighter(Theme.green, 1.5)

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.onPressAction: button.press()
    Keys.onReturnPressed: button.press()
    Keys.onEnterPressed: button.press()
    Keys.onSpacePressed: button.press()

    SvgIcon {
        anchors.centerIn: parent
        // The play triangle looks centred a little to the right of the middle.
        anchors.horizontalCenterOffset: button.showsPause ? 0 : button.diameter / 32
        name: button.showsPause ? "player/pause.svg" : "player/play.svg"
        size: button.diameter / 2
        color: Theme.white
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.press()
    }

    ToolTip.visible: mouse.containsMouse
    ToolTip.delay: 600
    ToolTip.text: button.label
}
