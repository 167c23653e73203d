import QtQuick
import Varaqon.Core

// A full-width rounded tile: green when selected, else the given colour or the theme's tile
// colour. Its content sits on the left, an optional end control on the right.
Item {
    id: tile
    default property alias content: contentArea.data
    property Component endControl: null
    // The end control once it is built, else null.
    readonly property Item endItem: end.item as Item
    property bool selected: false
    property color color: Theme.tile
    property color hoverColor: Theme.hover
    property real margin: 0
    property bool hovered: mouse.containsMouse
    signal clicked()

    implicitWidth: 240
    implicitHeight: 44 + 2 * margin

    Rectangle {
        anchors.fill: parent
        anchors.margins: tile.margin
        radius: 8
        color: tile.selected ? Theme.green : tile.color
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: !tile.selected && mouse.containsMouse
            color: tile.hoverColor
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: tile.margin
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }

    Item {
        id: contentArea
        anchors { left: parent.left; right: end.left; top: parent.top; bottom: parent.bottom; margins: tile.margin; leftMargin: tile.margin + 12; rightMargin: 8 }
    }

    Loader {
        id: end
        anchors { right: parent.right; rightMargin: tile.margin + 12; verticalCenter: parent.verticalCenter }
        sourceComponent: tile.endControl
    }
}
