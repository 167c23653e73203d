import QtQuick
import Varaqon.Core
import Varaqon.Common

// The window of a start that cannot go on: why, and a button that closes it. Enter and Escape
// close it too; the program ends once it is closed.
Window {
    id: window
    required property string heading
    required property string message
    required property string closeText

    title: heading
    flags: Qt.Dialog
    width: 520
    height: content.height + 2 * content.y
    minimumWidth: 360
    minimumHeight: height
    color: Theme.background

    Shortcut {
        sequences: ["Escape", "Return", "Enter"]
        onActivated: window.close()
    }

    Column {
        id: content
        x: 32
        y: 28
        width: window.width - 2 * x
        spacing: 14

        Text {
            objectName: "heading"
            width: parent.width
            text: window.heading
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            objectName: "message"
            width: parent.width
            text: window.message
            color: Theme.secondaryText
            font.pixelSize: 15
            lineHeight: 1.25
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item { width: 1; height: 6 }

        PrimaryButton {
            objectName: "closeButton"
            anchors.right: parent.right
            implicitHeight: 44
            minimumWidth: 140
            text: window.closeText
            focus: true
            onClicked: window.close()
        }
    }
}
