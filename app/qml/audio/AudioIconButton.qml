import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// A round icon button of the audio screens, with a tooltip that is also its accessible name.
// It works from the keyboard (Tab, Enter, Space).
Rectangle {
    id: button
    property string icon: ""
    property color iconColor: Theme.icon
    property int iconSize: 24
    property string tooltip: ""
    property bool checked: false
    signal clicked()

    implicitWidth: 44
    implicitHeight: 44
    radius: width / 2
    color: mouse.containsMouse || button.activeFocus ? Theme.hover : "transparent"
    border.width: button.activeFocus ? 1 : 0
    border.color: Theme.green
    opacity: enabled ? 1 : 0.4

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.tooltip
    Accessible.checked: button.checked
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    SvgIcon {
        anchors.centerIn: parent
        name: button.icon
        size: button.iconSize
        color: button.iconColor
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    ToolTip.visible: button.tooltip.length > 0 && mouse.containsMouse
    ToolTip.delay: 600
    ToolTip.text: button.tooltip
}
