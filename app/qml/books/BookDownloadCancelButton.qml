import QtQuick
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
        border.width: 1.5
        border.color: Theme.red

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: 8
        }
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

    AppToolTip {
        text: button.text
        visible: button.hovered
    }
}
