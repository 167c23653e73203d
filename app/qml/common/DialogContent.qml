import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// The confirmation layout: the title, the content text, then the cancel button (outlined
// green, "profile.no" unless given) and the accept button (filled, "reader.yes" unless given)
// side by side, of equal width. Enter or Space presses the button that has the focus.
Column {
    id: root
    property string title: ""
    property string content: ""
    property string acceptText: ""
    property string cancelText: ""
    // The accept button shows a spinner and cannot be pressed while its action runs.
    property bool busy: false
    signal accepted()
    signal cancelled()

    spacing: 0
    width: 420

    Text {
        width: parent.width
        text: root.title
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: 22
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        visible: text.length > 0
    }

    Item { width: 1; height: root.content.length > 0 ? 12 : 0 }

    Text {
        width: parent.width
        text: root.content
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.pixelSize: 15
        lineHeight: 1.25
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        visible: text.length > 0
    }

    Item { width: 1; height: 28 }

    Row {
        width: parent.width
        spacing: 12

        T.Button {
            id: cancelButton
            objectName: "dialogCancelButton"
            width: (parent.width - parent.spacing) / 2
            height: 48
            text: root.cancelText.length > 0 ? root.cancelText : qsTr("profile.no")
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            padding: 8
            onClicked: root.cancelled()
            Keys.onReturnPressed: cancelButton.clicked()
            Keys.onEnterPressed: cancelButton.clicked()

            background: Rectangle {
                radius: 8
                color: cancelButton.down ? Theme.pressed : (cancelButton.hovered ? Theme.hover : "transparent")
                border.width: 1.5
                border.color: Theme.green

                FocusRing {
                    shown: cancelButton.visualFocus
                    radiusOfParent: 8
                }
            }
            contentItem: Text {
                text: cancelButton.text
                textFormat: Text.PlainText
                color: Theme.linkText
                font.pixelSize: 16
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }

        PrimaryButton {
            objectName: "dialogAcceptButton"
            width: (parent.width - parent.spacing) / 2
            height: 48
            text: root.acceptText.length > 0 ? root.acceptText : qsTr("reader.yes")
            loading: root.busy
            onClicked: root.accepted()
        }
    }
}
