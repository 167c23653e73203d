import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// One entry of an AppMenu: its text, a check mark when it is the current choice (shown in
// green), the hover and keyboard highlight. A checked entry of a single choice can be made
// not choosable with `enabled: false`.
T.MenuItem {
    id: item

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 36
    topPadding: 8
    bottomPadding: 8
    hoverEnabled: true

    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked

    // Space chooses through the control; Enter too.
    Keys.onReturnPressed: item.clicked()
    Keys.onEnterPressed: item.clicked()

    contentItem: Text {
        text: item.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: item.checked ? Theme.green : Theme.text
        opacity: item.enabled || item.checked ? 1 : 0.5
        font.pixelSize: 15
        font.weight: item.checked ? Font.DemiBold : Font.Normal
    }

    indicator: SvgIcon {
        x: item.width - width - 10
        y: (item.height - height) / 2
        visible: item.checked
        name: "check.svg"
        size: 18
        color: Theme.green
    }

    background: Rectangle {
        implicitWidth: 176
        implicitHeight: 40
        radius: 6
        color: item.down ? Theme.pressed
                         : (item.highlighted || item.hovered) && item.enabled ? Theme.hover : "transparent"

        FocusRing {
            shown: item.visualFocus
            radiusOfParent: 6
            anchors.margins: 0
        }
    }

    HoverHandler { cursorShape: item.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
