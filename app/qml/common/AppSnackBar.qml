import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Varaqon.Core

// The message box of the SnackBar singleton: near the top of the window (it ends 120 pixels below the
// top), above every dialog, with the kind's icon, the title and the message, and a close
// button that hides it at once.
Popup {
    id: box
    objectName: "snackBar"

    readonly property color kindColor: SnackBar.success ? "#00A652" : "#FF3A44"

    parent: T.Overlay.overlay
    z: 1000
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    visible: SnackBar.shown
    width: Math.min(560, (parent ? parent.width : 560) - 32)
    x: ((parent ? parent.width : width) - width) / 2
    y: 120 - height
    padding: 12

    background: Rectangle {
        radius: 10
        color: Theme.panel
        border.width: 1
        border.color: Qt.rgba(box.kindColor.r, box.kindColor.g, box.kindColor.b, 0.25)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Qt.rgba(box.kindColor.r, box.kindColor.g, box.kindColor.b, 0.10)
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

    onClosed: SnackBar.hide()

    // A child rather than the contentItem, which is deferred and takes no ids.
    Item {
        anchors.fill: parent
        implicitHeight: Math.max(42, texts.implicitHeight)

        Rectangle {
            id: badge
            width: 42
            height: 42
            radius: 8
            color: box.kindColor
            anchors.verticalCenter: parent.verticalCenter

            SvgIcon {
                anchors.centerIn: parent
                name: SnackBar.success ? "check.svg" : "close.svg"
                color: "white"
                size: 24
            }
        }

        Column {
            id: texts
            anchors { left: badge.right; leftMargin: 14; right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 2

            Text {
                objectName: "snackBarTitle"
                width: parent.width
                visible: SnackBar.title.length > 0
                text: SnackBar.title
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "snackBarMessage"
                width: parent.width
                visible: SnackBar.message.length > 0
                text: SnackBar.message
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: 13
                wrapMode: Text.WordWrap
            }
        }

        Rectangle {
            id: closeButton
            objectName: "snackBarClose"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 32
            height: 32
            radius: 16
            color: closeMouse.containsMouse ? Theme.hover : "transparent"

            SvgIcon {
                anchors.centerIn: parent
                name: "close.svg"
                size: 18
                color: Theme.secondaryText
            }
            MouseArea {
                id: closeMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: SnackBar.hide()
            }
        }
    }
}
