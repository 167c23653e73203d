import QtQuick
import Varaqon.Common
import Varaqon.Core

// An account dialog: a title line with a close button at its right, then the content, 440
// wide. The content's first field takes the keyboard focus when the dialog opens (initialFocus)
// and Tab goes round the controls in reading order, from the close button in the title line.
AccountDialogFrame {
    id: dialog
    default property alias content: body.data

    width: 440 + leftPadding + rightPadding
    topPadding: 20

    FocusScope {
        implicitWidth: 440
        implicitHeight: titleLine.height + 16 + body.implicitHeight
        width: 440

        Item {
            id: titleLine
            width: parent.width
            height: Math.max(36, titleText.implicitHeight)

            Text {
                id: titleText
                objectName: "authDialogTitle"
                anchors { left: parent.left; right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                text: dialog.title
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: 22
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
            }

            IconButton {
                id: closeButton
                objectName: "authDialogClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 36
                height: 36
                iconName: "close.svg"
                iconSize: 20
                iconColor: Theme.secondaryText
                toolTipText: qsTr("common.close")
                onClicked: dialog.close()
            }
        }

        Column {
            id: body
            anchors { top: titleLine.bottom; topMargin: 16 }
            width: parent.width
            spacing: 14
        }
    }
}
