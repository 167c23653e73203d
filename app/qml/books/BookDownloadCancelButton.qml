import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The square beside a running book download's button that stops the download.
T.AbstractButton {
    id: button

    implicitWidth: 52
    implicitHeight: 52
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    text: qsTr("btsheet.cancel_download")
    display: T.AbstractButton.IconOnly
    Accessible.name: button.text

    background: Rectangle {
        radius: 8
        color: button.hovered || button.down ? Theme.hover : "transparent"
        border.width: button.visualFocus ? 2.5 : 1.5
        border.color: Theme.red
    }

    contentItem: Item {
        SvgIcon {
            anchors.centerIn: parent
            name: "clear.svg"
            size: 22
            color: Theme.red
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ToolTip.visible: button.hovered
    ToolTip.delay: 600
    ToolTip.text: button.text
}
