import QtQuick
import Varaqon.Core

// A 28 x 16 switch. On: white track, green knob at the right; off: grey track, white knob at
// the left. A tap asks for the opposite value; the owner stores it and sets `value`.
Item {
    id: control
    property bool value: false
    signal toggled(bool value)

    width: 28
    height: 16

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: control.value ? "#FFFFFF" : "#E0E0E0"
        // A hairline keeps the white track visible on white panels.
        border.width: control.value ? 1 : 0
        border.color: "#D5D5D5"
        Behavior on color { ColorAnimation { duration: 400 } }
    }

    Rectangle {
        id: knob
        objectName: "switchKnob"
        width: 12
        height: 12
        radius: 6
        y: 2
        x: control.value ? control.width - width - 2 : 2
        color: control.value ? Theme.green : "#FFFFFF"
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }
        Behavior on color { ColorAnimation { duration: 400 } }
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        cursorShape: Qt.PointingHandCursor
        onClicked: control.toggled(!control.value)
    }
}
