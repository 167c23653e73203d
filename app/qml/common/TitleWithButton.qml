import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// A centred row of a text and a text button ("No account yet?  Register").
Item {
    id: root
    property string text: ""
    property string buttonLabel: ""
    signal clicked()

    implicitWidth: row.implicitWidth
    implicitHeight: 40

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 15
        }

        T.Button {
            id: button
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: 36
            leftPadding: 8
            rightPadding: 8
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            text: root.buttonLabel

            onClicked: root.clicked()
            Keys.onReturnPressed: button.clicked()
            Keys.onEnterPressed: button.clicked()

            background: Rectangle {
                radius: 8
                color: button.down ? Theme.pressed : button.hovered ? Theme.hover : "transparent"

                FocusRing {
                    shown: button.visualFocus
                    radiusOfParent: 8
                }
            }
            contentItem: Text {
                text: button.text
                textFormat: Text.PlainText
                color: Theme.green
                font.pixelSize: 15
                font.weight: Font.DemiBold
                verticalAlignment: Text.AlignVCenter
            }

            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
