import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// A square header button with one icon and an optional tooltip.
Rectangle {
    id: button
    property string icon: ""
    property string tooltip: ""
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: button.clicked()

    width: 40
    height: 40
    radius: 8
    color: Theme.panel
    border.width: 1
    border.color: Theme.divider

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: mouse.containsMouse ? Theme.hover : "transparent"
    }

    SvgIcon {
        anchors.centerIn: parent
        name: button.icon
        size: 20
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    ToolTip.visible: tooltip.length > 0 && mouse.containsMouse
    ToolTip.delay: 600
    ToolTip.text: tooltip
}
