import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// A 46-high choice of a side panel's head (the audiobook's, the reader's, the book list's):
// filled green with white text while `selected`, else transparent with a thin border. An
// optional icon takes the text's colour. On a paper the owner gives the unselected text and border colours. A real
// button: Tab reaches it, Enter and Space press it, its name is its label.
T.Button {
    id: chip
    property bool selected: false
    property string label: ""
    property string iconName: ""
    property real maxLabelWidth: 0
    property color textColor: Theme.chipText
    property color borderColor: Theme.chipBorder
    property color hoverColor: Theme.hover

    readonly property color contentColor: chip.selected ? Theme.onGreen : chip.textColor

    implicitWidth: row.implicitWidth + 36
    implicitHeight: 46
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    text: chip.label
    Accessible.name: chip.label
    Accessible.checkable: true
    Accessible.checked: chip.selected
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    // Over the background; a child rather than the content item, which may hold no ids.

    Item {

        anchors.fill: parent
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8

            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.iconName.length > 0
                name: chip.iconName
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
    }

    background: Rectangle {
        radius: 10
        color: chip.selected ? Theme.selectedGreen : "transparent"
        border.width: chip.selected ? 0 : 1
        border.color: chip.borderColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: chip.hovered || chip.down
            color: chip.down ? Theme.pressed : chip.hoverColor
        }

        FocusRing {
            shown: chip.visualFocus
            radiusOfParent: 10
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
