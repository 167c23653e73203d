import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The one icon button: round (the player, the reader) or a bordered square (the header).
// Its tooltip is also its accessible name, so an icon-only button is still named for a screen
// reader; the tooltip follows the text as it changes ("play" becomes "pause").
T.Button {
    id: button
    property string iconName: ""
    property color iconColor: Theme.icon
    property int iconSize: 24
    property string toolTipText: ""
    property bool toolTipBelow: false
    // A bordered square on the panel colour (the header's buttons) instead of a round one.
    property bool square: false
    property color hoverColor: Theme.hover

    implicitWidth: 44
    implicitHeight: 44
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    display: T.AbstractButton.IconOnly
    text: toolTipText

    Accessible.name: toolTipText
    // The template presses on Space only; a desktop button takes Enter too.
    Keys.onReturnPressed: button.pressByKey()
    Keys.onEnterPressed: button.pressByKey()

    function pressByKey() {
        if (checkable)
            toggle()
        clicked()
    }
    Accessible.checkable: checkable
    Accessible.checked: checked

    contentItem: Item {
        SvgIcon {
            anchors.centerIn: parent
            name: button.iconName
            size: button.iconSize
            color: button.iconColor
            opacity: button.enabled ? 1 : 0.4
        }
    }

    background: Rectangle {
        radius: button.square ? 8 : width / 2
        color: button.square ? Theme.panel : "transparent"
        border.width: button.square ? 1 : 0
        border.color: Theme.divider

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.down ? Theme.pressed : button.hoverColor
            visible: button.enabled && (button.hovered || button.down || button.checked)
        }

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: parent.radius
        }
    }

    AppToolTip {
        text: button.toolTipText
        below: button.toolTipBelow
        visible: button.hovered && button.toolTipText.length > 0
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
