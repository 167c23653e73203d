import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The secondary button beside a PrimaryButton: its label in green inside a green outline, at
// least 160 wide. Enter or Space presses it when it has focus.
T.Button {
    id: button

    implicitWidth: Math.max(160, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 52
    leftPadding: 20
    rightPadding: 20
    hoverEnabled: true
    Accessible.name: text
    focusPolicy: Qt.StrongFocus

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        color: Theme.green
        font.pixelSize: 16
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 8
        color: button.down ? Theme.pressed : button.hovered ? Theme.hover : "transparent"
        border.width: 1.5
        border.color: Theme.green

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: 8
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
