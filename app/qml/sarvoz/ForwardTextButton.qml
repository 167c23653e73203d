import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// A green text button with a forward arrow ("all", "read on"); Enter or Space activates it.
T.Button {
    id: button
    signal activated()

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    Accessible.name: text
    focusPolicy: Qt.StrongFocus

    onClicked: button.activated()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Row {
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: Theme.green
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow-right.svg"
            size: 18
            color: Theme.green
        }
    }

    background: Rectangle {
        radius: 8
        color: button.down ? Theme.pressed : button.hovered ? Theme.hover : "transparent"

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: 8
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
