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

    readonly property color kindColor: SnackBar.success ? Theme.green : Theme.red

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

        // The kind's colour, faint over the panel and in the outline.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: box.kindColor
            opacity: 0.10
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: box.kindColor
            opacity: 0.25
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
                color: Theme.onGreen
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

        IconButton {
            id: closeButton
            objectName: "snackBarClose"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 32
            height: 32
            iconName: "close.svg"
            iconSize: 18
            iconColor: Theme.secondaryText
            toolTipText: qsTr("common.close")
            onClicked: SnackBar.hide()
        }
    }
}
