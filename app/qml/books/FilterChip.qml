import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// A 46-high filter chip: a checkable button, filled green with its label in the on-green
// colour while chosen, transparent with a thin border otherwise, with an optional 18 x 18 icon
// before its label. A click (or Space, Enter) asks for the opposite of its state; the owner
// decides, and the chip shows what `chosen` says.
T.Button {
    id: chip
    property bool chosen: false
    property string iconName: ""
    property real maxLabelWidth: 0

    readonly property color contentColor: chosen ? Theme.onGreen : Theme.chipText

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 46
    leftPadding: 18
    rightPadding: 18
    hoverEnabled: true
    Accessible.name: text
    focusPolicy: Qt.StrongFocus
    checkable: true
    checked: chosen
    Accessible.checkable: true
    Accessible.checked: chosen

    // The state stays the owner's: a toggle only reports the wish.
    onToggled: checked = Qt.binding(() => chip.chosen)
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    contentItem: Row {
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
            text: chip.text
            textFormat: Text.PlainText
            color: chip.contentColor
            font.pixelSize: 15
            font.weight: Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    background: Rectangle {
        radius: 10
        color: chip.chosen ? Theme.selectedGreen : chip.hovered ? Theme.hover : "transparent"
        border.width: chip.chosen ? 0 : 1
        border.color: Theme.chipBorder

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressed
            visible: chip.down
        }

        FocusRing {
            shown: chip.visualFocus
            radiusOfParent: 10
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
