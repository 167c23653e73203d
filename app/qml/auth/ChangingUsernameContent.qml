import QtQuick
import Varaqon.Common
import Varaqon.Core

// The username change dialog: the current username (read-only), the new one and the password.
// The server sends a code to the new username; its confirmation opens on top of this dialog.
AuthDialogContent {
    id: page
    objectName: "changeUsernamePage"
    // The signed-in user: {username, firstName, lastName, ...}.
    property var user: null
    // The server has sent a code to the new username.
    signal codeSent(string newUsername, string password)

    title: qsTr("profile.change_username")
    initialFocus: newUsername.field
    busy: page.sending

    property bool sending: false

    function submit() {
        if (page.sending || AuthBloc.busy)
            return
        page.sending = true
        form.checkFields(true, true, function() {
            const name = newUsername.text.trim()
            const secret = password.text
            AuthBloc.changeUsername(name, secret, function() {
                page.sending = false
                page.codeSent(name, secret)
            }, function(message) {
                page.sending = false
                SnackBar.showFailure(message)
            })
        }, function() { page.sending = false })
    }

    RegisterFormBloc { id: form }

    TextInputField {
        objectName: "currentUsername"
        width: parent.width
        readOnly: true
        text: page.user ? page.user.username : ""
        accessibleName: qsTr("profile.current_username")
    }

    TextInputField {
        id: newUsername
        objectName: "newUsername"
        width: parent.width
        hint: qsTr("login.lg_txt")
        errorText: form.usernameError
        onEdited: (text) => form.setUsername(text)
        onSubmitted: password.forceFieldFocus()
    }

    PasswordInputField {
        id: password
        objectName: "changeUsernamePassword"
        width: parent.width
        keyboardAction: Qt.EnterKeyDone
        errorText: form.passwordError
        onEdited: (text) => form.setPassword(text)
        onSubmitted: page.submit()
    }

    PrimaryButton {
        objectName: "changeUsernameButton"
        width: parent.width
        text: qsTr("profile.change_username")
        loading: AuthBloc.busy || page.sending
        onClicked: page.submit()
    }
}
