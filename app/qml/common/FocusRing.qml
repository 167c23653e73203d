import QtQuick
import Varaqon.Core

// The ring drawn around a control while it has keyboard focus (Tab, arrows), never after a
// mouse click: bind `shown` to the control's `visualFocus`. It sits just outside its parent so
// it is seen on a green or a selected surface too.
Rectangle {
    property bool shown: false
    property real radiusOfParent: 8

    anchors.fill: parent
    anchors.margins: -3
    radius: radiusOfParent + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    visible: shown
    z: 100
}
