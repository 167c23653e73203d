import QtQuick
import Varaqon.Common
import Varaqon.Core

// The sign-in dialog: username and password, the forgotten-password link, the outside
// sign-in services, the main button and the link to the registration.
AuthDialogContent {
    id: page
    objectName: "loginPage"
    title: qsTr("login.welcome")
    initialFocus: username.field
    busy: page.sending

    // From the first press until the request has ended: a second press sends nothing.
    property bool sending: false
    signal forgotPasswordChosen()
    signal registerChosen()
    // The service's page is open in the browser, linked to `signInState`.
    signal socialSignInStarted(string service, string signInState)

    function submit() {
        if (page.sending || AuthBloc.busy)
            return
        page.sending = true
        form.checkFields(true, true, function() {
            AuthBloc.login(username.text, password.text, function() {
                page.sending = false
                SnackBar.showSuccess(qsTr("login.welcome"))
                page.close()
            }, function(message) {
                page.sending = false
                SnackBar.showFailure(message)
            })
        }, function() { page.sending = false })
    }

    function signInWith(service: string) {
        const state = AuthBloc.openSocialSignIn(service)
        if (state.length === 0)
            return
        page.close()
        page.socialSignInStarted(service, state)
    }

    RegisterFormBloc { id: form }

    TextInputField {
        id: username
        objectName: "loginUsername"
        width: parent.width
        hint: qsTr("login.lg_txt")
        errorText: form.usernameError
        onEdited: (text) => form.setUsername(text)
        onSubmitted: password.forceFieldFocus()
    }

    PasswordInputField {
        id: password
        objectName: "loginPassword"
        width: parent.width
        keyboardAction: Qt.EnterKeyDone
        errorText: form.passwordError
        onEdited: (text) => form.setPassword(text)
        onSubmitted: page.submit()
    }

    Item {
        width: parent.width
        height: forgotLink.implicitHeight
        LinkButton {
            id: forgotLink
            objectName: "forgotPasswordLink"
            anchors.right: parent.right
            text: qsTr("login.forget")
            onClicked: {
                page.close()
                page.forgotPasswordChosen()
            }
        }
    }

    SocialMediaButtonList {
        width: parent.width
        onChosen: (service) => page.signInWith(service)
    }

    PrimaryButton {
        objectName: "loginButton"
        width: parent.width
        text: qsTr("login.lg_btn")
        loading: AuthBloc.busy || page.sending
        onClicked: page.submit()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("login.no_profile")
            color: Theme.secondaryText
            font.pixelSize: 14
        }
        LinkButton {
            objectName: "registerLink"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("login.reg")
            onClicked: {
                page.close()
                page.registerChosen()
            }
        }
    }
}
