import QtQuick
import Varaqon.Core

// A 46-high chip. Selected: filled in the button colour with white text; otherwise transparent
// with a thin border. An optional 18 x 18 icon takes the text's colour. A tap asks for the
// opposite of `selected`. On a surface of its own (the reader's paper) the owner gives the
// unselected text and border colours.
Rectangle {
    id: chip
    property bool selected: false
    property string label: ""
    property string icon: ""
    property real maxLabelWidth: 0
    property color selectedColor: Theme.green
    property color textColor: Theme.chipText
    property color borderColor: Theme.chipBorder
    signal changed(bool selected)

    readonly property color contentColor: selected ? "#FFFFFF" : chip.textColor

    implicitWidth: row.implicitWidth + 36
    implicitHeight: 46
    radius: 10
    color: selected ? selectedColor : (mouse.containsMouse ? Theme.hover : "transparent")
    border.width: selected ? 0 : 1
    border.color: chip.borderColor

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.icon.length > 0
            name: chip.icon
            size: 18
            color: chip.contentColor
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: chip.maxLabelWidth > 0 ? Math.min(implicitWidth, chip.maxLabelWidth) : implicitWidth
            text: chip.label
            textFormat: Text.PlainText
            color: chip.contentColor
            font.pixelSize: 15
            font.weight: Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.changed(!chip.selected)
    }
}
