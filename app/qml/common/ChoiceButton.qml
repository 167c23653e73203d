import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// A 46-high chip. Selected: filled in the button colour with light text; otherwise transparent
// with a thin border. An optional 18 x 18 icon takes the text's colour. A press (click, Space
// or Enter) asks for the opposite of `selected`. On a surface of its own (the reader's paper)
// the owner gives the unselected text and border colours.
// The chip is a real button inside a holder: a button's own `icon` is not a file name, and the
// chips are given theirs by name.
Item {
    id: chip
    property bool selected: false
    property string label: ""
    property string icon: ""
    property real maxLabelWidth: 0
    property color selectedColor: Theme.green
    property color textColor: Theme.chipText
    property color borderColor: Theme.chipBorder
    signal changed(bool selected)

    readonly property color contentColor: selected ? Theme.onGreen : chip.textColor

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    T.Button {
        id: button
        objectName: "choiceButtonControl"
        anchors.fill: parent
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 46
        leftPadding: 18
        rightPadding: 18
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        text: chip.label
        Accessible.name: chip.label
        Accessible.checkable: true
        Accessible.checked: chip.selected
        onClicked: chip.changed(!chip.selected)
        // The template presses on Space only.
        Keys.onReturnPressed: button.click()
        Keys.onEnterPressed: button.click()

        contentItem: Item {
            implicitWidth: row.implicitWidth
            implicitHeight: row.implicitHeight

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
        }

        background: Rectangle {
            radius: 10
            color: chip.selected ? chip.selectedColor
                : (button.down ? Theme.pressed : (button.hovered ? Theme.hover : "transparent"))
            border.width: chip.selected ? 0 : 1
            border.color: chip.borderColor

            FocusRing {
                shown: button.visualFocus
                radiusOfParent: 10
            }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
