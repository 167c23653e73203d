import QtQuick
import Varaqon.Common
import Varaqon.Core

// An account dialog: a title line with a close button at its right, then the content, 440
// wide. The content's first field takes the keyboard focus when the dialog opens (initialFocus)
// and Tab moves on from field to field.
AccountDialogFrame {
    id: dialog
    property string title: ""
    default property alias content: body.data

    width: 440 + leftPadding + rightPadding
    topPadding: 20

    // A child rather than the contentItem, which is deferred and takes no ids.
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

            Rectangle {
                id: closeButton
                objectName: "authDialogClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 36
                height: 36
                radius: 18
                color: closeMouse.containsMouse || activeFocus ? Theme.hover : "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("common.close")
                Accessible.onPressAction: dialog.close()
                Keys.onReturnPressed: dialog.close()
                Keys.onEnterPressed: dialog.close()
                Keys.onSpacePressed: dialog.close()

                SvgIcon {
                    anchors.centerIn: parent
                    name: "close.svg"
                    size: 20
                    color: Theme.secondaryText
                }
                MouseArea {
                    id: closeMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.close()
                }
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
