import QtQuick
import Varaqon.Core

// A row with a title and a round mark, filled and outlined in green when this tile's value is
// the group's value. A tap chooses this tile's value.
Item {
    id: tile
    property string title: ""
    property var value
    property var groupValue
    signal changed(var value)

    readonly property bool checked: value === groupValue

    implicitWidth: 240
    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: mouse.containsMouse ? Theme.hover : "transparent"
    }

    Text {
        anchors { left: parent.left; leftMargin: 12; right: mark.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        text: tile.title
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: 15
        elide: Text.ElideRight
    }

    Rectangle {
        id: mark
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 20
        height: 20
        radius: 10
        color: "transparent"
        border.width: tile.checked ? 2 : 1.5
        border.color: tile.checked ? Theme.green : "#CDCDCD"

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: Theme.green
            visible: tile.checked
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.changed(tile.value)
    }
}
