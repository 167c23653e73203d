import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// The base of every clickable row, tile and entry: a real item delegate, so Tab, Enter, Space,
// the accessible role and name (its `text`) and the hover and pressed states come from the
// control. It draws the hover tint, the green of a selected entry and the focus ring; what it
// shows is its contentItem.
T.ItemDelegate {
    id: delegate
    property bool selected: highlighted
    property real radius: 8
    property color color: "transparent"
    property color selectedColor: Theme.selectedGreen
    property color hoverColor: Theme.hover

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    Accessible.name: text
    Accessible.selectable: true
    Accessible.selected: selected
    // The template opens on Space only; a row, tile or entry opens on Enter too.
    Keys.onReturnPressed: delegate.clicked()
    Keys.onEnterPressed: delegate.clicked()

    background: Rectangle {
        radius: delegate.radius
        color: delegate.selected ? delegate.selectedColor : delegate.color

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: delegate.enabled && (delegate.hovered || delegate.down) && !delegate.selected
            color: delegate.down ? Theme.pressed : delegate.hoverColor
        }

        FocusRing {
            shown: delegate.visualFocus
            radiusOfParent: delegate.radius
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
