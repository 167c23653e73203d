import QtQuick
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

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: buttonText.implicitWidth + 16
            height: 36

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: mouse.containsMouse ? Theme.hover : "transparent"
            }
            Text {
                id: buttonText
                anchors.centerIn: parent
                text: root.buttonLabel
                textFormat: Text.PlainText
                color: Theme.green
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.clicked()
            }
        }
    }
}
