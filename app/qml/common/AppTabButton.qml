import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// One tab of an AppTabBar. The chosen tab reads as chosen in both themes: its label in the
// text colour and bold over a green underline; the others in the dimmer tab colour.
T.TabButton {
    id: tab

    implicitWidth: Math.max(140, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 44
    leftPadding: 18
    rightPadding: 18
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    Keys.onReturnPressed: tab.clicked()
    Keys.onEnterPressed: tab.clicked()

    contentItem: Text {
        text: tab.text
        textFormat: Text.PlainText
        color: tab.checked ? Theme.text : Theme.inactiveTab
        font.pixelSize: 16
        font.weight: tab.checked ? Font.DemiBold : Font.Medium
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Item {
        Rectangle {
            anchors { fill: parent; bottomMargin: 3 }
            radius: 6
            color: tab.down ? Theme.pressed : tab.hovered ? Theme.hover : "transparent"
        }
        Rectangle {
            objectName: "tabUnderline"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 3
            radius: 1.5
            color: Theme.green
            visible: tab.checked
        }
        FocusRing {
            shown: tab.visualFocus
            radiusOfParent: 6
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
