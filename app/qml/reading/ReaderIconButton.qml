import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// A round icon button of the reader's header, drawn in the paper's colours, with a tooltip that
// is also its accessible name. It works from the keyboard (Tab, Enter, Space).
Rectangle {
    id: button
    property string icon: ""
    property color iconColor: "#1C1C1E"
    property string tooltip: ""
    property bool checked: false
    signal clicked()

    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: mouse.containsMouse || button.activeFocus ? Qt.rgba(0.5, 0.5, 0.5, 0.18) : "transparent"
    border.width: button.activeFocus ? 1 : 0
    border.color: Theme.green
    opacity: enabled ? 1 : 0.4

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.tooltip
    Accessible.checkable: button.checked
    Accessible.checked: button.checked
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    SvgIcon {
        anchors.centerIn: parent
        name: button.icon
        size: 24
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
