import QtQuick
import Varaqon.Common
import Varaqon.Core

// The forgotten-password dialog: the username to which the server sends a code.
AuthDialogContent {
    id: page
    objectName: "forgotPasswordPage"
    title: qsTr("login.forget")
    initialFocus: username.field
    busy: page.sending

    property bool sending: false
    // The server has sent a code to the username.
    signal codeSent(string username)

    function submit() {
        if (page.sending || AuthBloc.busy)
            return
        page.sending = true
        form.checkOnly(["username"], function() {
            const name = username.text.trim()
            AuthBloc.forgotPassword(name, function() {
                page.sending = false
                page.close()
                page.codeSent(name)
            }, function(message) {
                page.sending = false
                SnackBar.showFailure(message)
            })
        }, function() { page.sending = false })
    }

    RegisterFormBloc { id: form }

    TextInputField {
        id: username
        objectName: "forgotUsername"
        width: parent.width
        hint: qsTr("login.lg_txt")
        keyboardAction: Qt.EnterKeyDone
        errorText: form.usernameError
        onEdited: (text) => form.setUsername(text)
        onSubmitted: page.submit()
    }

    PrimaryButton {
        objectName: "forgotNext"
        width: parent.width
        text: qsTr("forget.next")
        loading: AuthBloc.busy || page.sending
        onClicked: page.submit()
    }
}
