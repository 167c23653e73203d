import QtQuick
import Varaqon.Core

// A 36 x 36 outlined square button with an icon, both in one colour.
Rectangle {
    id: button
    property string icon: ""
    property color iconColor: Theme.icon
    signal clicked()

    width: 36
    height: 36
    radius: 6
    color: mouse.containsMouse ? Theme.hover : "transparent"
    border.width: 1
    border.color: iconColor

    SvgIcon {
        anchors.centerIn: parent
        name: button.icon
        color: button.iconColor
        size: 20
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
