import QtQuick
import Varaqon.Core

// The confirmation layout: the title, the content text, then the cancel button (outlined
// green, "profile.no" unless given) and the accept button (filled, "reader.yes" unless given)
// side by side, of equal width.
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

        Rectangle {
            id: cancelButton
            objectName: "dialogCancelButton"
            readonly property string text: root.cancelText.length > 0 ? root.cancelText : qsTr("profile.no")
            width: (parent.width - parent.spacing) / 2
            height: 48
            radius: 8
            color: cancelMouse.containsMouse ? Theme.hover : "transparent"
            border.width: activeFocus ? 2.5 : 1.5
            border.color: Theme.green
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: root.cancelled()
            Keys.onReturnPressed: root.cancelled()
            Keys.onEnterPressed: root.cancelled()
            Keys.onSpacePressed: root.cancelled()

            Text {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 16)
                text: parent.text
                textFormat: Text.PlainText
                color: Theme.green
                font.pixelSize: 16
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            MouseArea {
                id: cancelMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.cancelled()
            }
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
