import QtQuick
import Varaqon.Core

// A form's password field: the text is hidden until the eye at its end is pressed (a
// crossed-out eye while hidden, an open eye while shown). The eye is reached by Tab but a click
// on it leaves the focus in the field; a character typed while the eye has the focus goes
// back into the field, where the user sees it, so nothing typed is lost.
TextInputField {
    id: password
    property bool shown: false

    hint: qsTr("login.ps_txt")
    hideText: !shown
    endRoom: eye.width + 4

    IconButton {
        id: eye
        objectName: "passwordEye"
        anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 8 }
        width: 32
        height: 32
        focusPolicy: Qt.TabFocus
        iconName: password.shown ? "eye.svg" : "eye-off.svg"
        iconSize: 20
        iconColor: Theme.linkText
        toolTipText: password.shown ? qsTr("login.hide_password") : qsTr("login.show_password")
        onClicked: password.shown = !password.shown
        Keys.onPressed: (event) => password.takeTyped(event)
    }

    // Space and Enter press the eye; any other character is typed into the field.
    function takeTyped(event: KeyEvent) {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            eye.clicked()
            event.accepted = true
            return
        }
        if (event.key === Qt.Key_Space || event.text.length === 0)
            return
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return
        const code = event.text.charCodeAt(0)
        if (code < 32 || code === 127)
            return
        const input = password.field
        input.forceActiveFocus(Qt.OtherFocusReason)
        if (input.selectedText.length > 0)
            input.remove(input.selectionStart, input.selectionEnd)
        input.insert(input.cursorPosition, event.text)
        password.edited(password.text)
        event.accepted = true
    }
}
