import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// A row with a title and a round mark, filled and outlined in green when this tile's value is
// the group's value. A click, Space or Enter chooses this tile's value (`changed`); the owner
// keeps the group's value, so the mark shows what was kept.
T.RadioDelegate {
    id: tile
    property string title: ""
    property var value
    property var groupValue
    signal changed(var value)

    // The owner decides: a click only asks.
    checkable: false
    autoExclusive: false
    checked: value === groupValue
    text: title

    implicitWidth: 240
    implicitHeight: 44
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: checked

    onClicked: tile.changed(tile.value)
    Keys.onReturnPressed: tile.changed(tile.value)
    Keys.onEnterPressed: tile.changed(tile.value)

    background: Rectangle {
        radius: 8
        color: tile.down ? Theme.pressed : (tile.hovered ? Theme.hover : "transparent")

        FocusRing {
            shown: tile.visualFocus
            radiusOfParent: 8
        }
    }

    contentItem: Text {
        rightPadding: 32
        text: tile.title
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: 15
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        x: tile.width - width - tile.rightPadding
        y: (tile.height - height) / 2
        width: 20
        height: 20
        radius: 10
        color: "transparent"
        border.width: tile.checked ? 2 : 1.5
        border.color: tile.checked ? Theme.green : Theme.hint

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: Theme.green
            visible: tile.checked
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
