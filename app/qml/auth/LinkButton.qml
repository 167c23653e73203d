import QtQuick
import Varaqon.Core

// A text button in the brand green, reached by Tab and pressed by Enter or Space.
Text {
    id: link
    signal clicked()

    color: Theme.green
    font.pixelSize: 14
    font.weight: Font.DemiBold
    font.underline: activeFocus || mouse.containsMouse
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.clicked()
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()
    Keys.onSpacePressed: link.clicked()

    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -4
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
