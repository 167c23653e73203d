import QtQuick
import Varaqon.Common
import Varaqon.Core

// A green text button with a forward arrow; Enter or Space activates it from the keyboard.
Rectangle {
    id: button
    property string text: ""
    signal activated()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 40
    radius: 8
    color: mouse.containsMouse || activeFocus ? Theme.hover : "transparent"
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: button.activated()
    Keys.onReturnPressed: button.activated()
    Keys.onEnterPressed: button.activated()
    Keys.onSpacePressed: button.activated()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: Theme.green
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow-right.svg"
            size: 18
            color: Theme.green
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.activated()
    }
}
