import QtQuick
import Varaqon.Core

// The filled main button of a form or dialog. While loading it shows a white spinner instead of
// its label and cannot be pressed; while disabled it cannot be pressed either. Tab reaches it;
// Enter or Space presses it.
Item {
    id: button
    property string text: ""
    property bool loading: false
    property bool disabled: false
    property real minimumWidth: 0
    property color color: Theme.green
    signal clicked()

    readonly property bool pressable: !loading && !disabled

    implicitWidth: Math.max(minimumWidth, label.implicitWidth + 48)
    implicitHeight: 60
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (button.pressable) button.clicked()
    Keys.onReturnPressed: if (button.pressable) button.clicked()
    Keys.onEnterPressed: if (button.pressable) button.clicked()
    Keys.onSpacePressed: if (button.pressable) button.clicked()

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 8
        color: button.color
        opacity: button.disabled ? 0.45 : 1.0
        border.width: button.activeFocus ? 2 : 0
        border.color: Qt.darker(button.color, 1.5)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "black"
            opacity: mouse.pressed && button.pressable ? 0.12 : (mouse.containsMouse && button.pressable ? 0.06 : 0)
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 24)
        visible: !button.loading
        text: button.text
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 16
        font.weight: Font.DemiBold
        // A long label in a narrow button shrinks before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }

    Spinner {
        objectName: "primaryButtonSpinner"
        anchors.centerIn: parent
        visible: button.loading
        color: "white"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.pressable
        cursorShape: button.pressable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
