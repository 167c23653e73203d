import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The square beside a running book download's button that stops the download.
Rectangle {
    id: button
    signal clicked()

    width: 52
    height: 52
    radius: 8
    color: mouse.containsMouse ? Theme.hover : "transparent"
    border.width: activeFocus ? 2.5 : 1.5
    border.color: Theme.red
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("btsheet.cancel_download")
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    SvgIcon {
        anchors.centerIn: parent
        name: "clear.svg"
        size: 22
        color: Theme.red
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    ToolTip.visible: mouse.containsMouse
    ToolTip.delay: 600
    ToolTip.text: button.Accessible.name
}
