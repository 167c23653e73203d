import QtQuick
import Varaqon.Common
import Varaqon.Core

// The new password dialog after a confirmed forgotten password: the password twice. On success
// the sign-in dialog opens, empty.
AuthDialogContent {
    id: page
    objectName: "resetPasswordPage"
    title: qsTr("new_password.title")
    initialFocus: password.field
    busy: page.sending

    property bool sending: false
    signal passwordChanged()

    function submit() {
        if (page.sending || AuthBloc.busy)
            return
        page.sending = true
        form.checkOnly(["password", "confirmPassword"], function() {
            AuthBloc.resetPassword(password.text, function() {
                page.sending = false
                SnackBar.showSuccess(qsTr("new_password.changed"))
                page.close()
                page.passwordChanged()
            }, function(message) {
                page.sending = false
                SnackBar.showFailure(message)
            })
        }, function() { page.sending = false })
    }

    RegisterFormBloc { id: form }

    PasswordInputField {
        id: password
        objectName: "resetPassword"
        width: parent.width
        errorText: form.passwordError
        onEdited: (text) => form.setPassword(text)
        onSubmitted: confirmation.forceFieldFocus()
    }

    PasswordInputField {
        id: confirmation
        objectName: "resetConfirmation"
        width: parent.width
        keyboardAction: Qt.EnterKeyDone
        accessibleName: qsTr("reg.confirm_password")
        errorText: form.confirmPasswordError
        onEdited: (text) => form.setConfirmPassword(text)
        onSubmitted: page.submit()
    }

    PrimaryButton {
        objectName: "resetButton"
        width: parent.width
        text: qsTr("new_password.confirm")
        loading: AuthBloc.busy || page.sending
        onClicked: page.submit()
    }
}
