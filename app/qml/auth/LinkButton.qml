import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// A text button in the link green, underlined while hovered or focused by the keyboard; Enter
// or Space presses it. A screen reader knows it as a link named by its text.
T.Button {
    id: link

    padding: 2
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.pixelSize: 14
    font.weight: Font.DemiBold
    // The template always calls itself a Button for an assistive technology, so the button
    // stands back and its label is the link, pressed through the button.
    Accessible.ignored: true
    // The template presses on Space only.
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()

    contentItem: Text {
        text: link.text
        textFormat: Text.PlainText
        font: link.font
        color: Theme.linkText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: link.down ? 0.7 : 1
        Accessible.role: Accessible.Link
        Accessible.name: link.text
        Accessible.focusable: true
        Accessible.focused: link.activeFocus
        Accessible.onPressAction: link.clicked()
    }

    background: Item {
        FocusRing {
            shown: link.visualFocus
            radiusOfParent: 4
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
