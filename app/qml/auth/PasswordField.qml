import QtQuick
import Varaqon.Common
import Varaqon.Core

// An account form's password field: the text is hidden until the eye at its end is pressed
// (a crossed-out eye while hidden, an open eye while shown).
InputField {
    id: password
    property bool shown: false

    kind: "auth"
    hint: qsTr("login.ps_txt")
    hideText: !shown
    // Keeps the text clear of the eye, which lies over the field's end.
    endControl: eyeRoom

    Component {
        id: eyeRoom
        Item { width: 32; height: 32 }
    }

    Rectangle {
        objectName: "passwordEye"
        anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 8 }
        width: 32
        height: 32
        radius: 16
        color: eyeMouse.containsMouse || activeFocus ? Qt.rgba(0, 0.65, 0.32, 0.12) : "transparent"
        activeFocusOnTab: true
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: password.shown
        Accessible.name: qsTr("login.show_password")
        Accessible.onPressAction: password.shown = !password.shown
        Accessible.onToggleAction: password.shown = !password.shown
        Keys.onSpacePressed: password.shown = !password.shown

        SvgIcon {
            anchors.centerIn: parent
            name: password.shown ? "eye.svg" : "eye-off.svg"
            size: 20
            color: Theme.green
        }
        MouseArea {
            id: eyeMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: password.shown = !password.shown
        }
    }
}
