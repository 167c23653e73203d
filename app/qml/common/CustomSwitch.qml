import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// A 28 x 16 switch, with 6 pixels around it that take clicks too. On: white track, green knob
// at the right; off: grey track, white knob at the left. A click, Space or Enter asks for the
// opposite value (`changeRequested`); the owner stores it and sets `value`, so the switch never
// shows a value nobody kept. Its `text` names it for a screen reader and is its tooltip.
T.Switch {
    id: control
    property bool value: false
    signal changeRequested(bool value)

    implicitWidth: 28 + leftPadding + rightPadding
    implicitHeight: 16 + topPadding + bottomPadding
    padding: 6
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // The owner decides: a click only asks.
    checkable: false
    checked: value

    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: value

    onClicked: control.changeRequested(!control.value)
    Keys.onReturnPressed: control.changeRequested(!control.value)
    Keys.onEnterPressed: control.changeRequested(!control.value)

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        radius: height / 2
        color: control.value ? Theme.white : Theme.switchTrack
        // A hairline keeps the white track visible on white panels.
        border.width: control.value ? 1 : 0
        border.color: Theme.switchBorder
        Behavior on color { ColorAnimation { duration: 400 } }

        Rectangle {
            objectName: "switchKnob"
            width: 12
            height: 12
            radius: 6
            y: 2
            x: control.value ? control.availableWidth - width - 2 : 2
            color: control.value ? Theme.green : Theme.white
            Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }
            Behavior on color { ColorAnimation { duration: 400 } }
        }

        FocusRing {
            shown: control.visualFocus
            radiusOfParent: control.availableHeight / 2
        }
    }

    contentItem: Item {}

    AppToolTip {
        text: control.text
        visible: control.hovered && control.text.length > 0
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
