import QtQuick
import Varaqon.Common
import Varaqon.Core

// The registration dialog. Without a model it asks for the username and the password twice
// (step 1) and opens step 2 on top of itself; with the model of step 1 it asks for the names
// and the city and registers.
AuthDialogContent {
    id: page
    objectName: registerModel === null ? "registerStep1" : "registerStep2"
    // {username, password, confirmPassword, firstName, lastName, city} of step 1, or null.
    property var registerModel: null
    readonly property bool secondStep: registerModel !== null

    title: qsTr("login.reg")
    initialFocus: secondStep ? firstName.field : username.field
    busy: page.sending

    property bool sending: false
    // Step 1 is valid: step 2 opens for its model.
    signal secondStepRequested(var model)
    // The server has registered the model and sent a code.
    signal registered(var model)

    function submit() {
        if (page.sending || AuthBloc.busy)
            return
        page.sending = true
        if (!page.secondStep) {
            form.checkFields(true, false, function() {
                page.sending = false
                page.secondStepRequested({
                    username: username.text.trim(),
                    password: password.text.trim(),
                    confirmPassword: confirmation.text.trim(),
                    firstName: "", lastName: "", city: ""
                })
            }, function() { page.sending = false })
            return
        }
        form.checkFields(false, false, function() {
            const model = Object.assign({}, page.registerModel)
            model.firstName = firstName.text.trim()
            model.lastName = lastName.text.trim()
            model.city = city.text.trim()
            AuthBloc.registerAccount(model, function() {
                page.sending = false
                page.registered(model)
            }, function(message) {
                page.sending = false
                SnackBar.showFailure(message)
            })
        }, function() { page.sending = false })
    }

    RegisterFormBloc { id: form }

    Column {
        width: parent.width
        spacing: 14
        visible: !page.secondStep

        TextInputField {
            id: username
            objectName: "registerUsername"
            width: parent.width
            hint: qsTr("login.lg_txt")
            errorText: form.usernameError
            onEdited: (text) => form.setUsername(text)
            onSubmitted: password.forceFieldFocus()
        }
        PasswordInputField {
            id: password
            objectName: "registerPassword"
            width: parent.width
            errorText: form.passwordError
            onEdited: (text) => form.setPassword(text)
            onSubmitted: confirmation.forceFieldFocus()
        }
        PasswordInputField {
            id: confirmation
            objectName: "registerConfirmation"
            width: parent.width
            keyboardAction: Qt.EnterKeyDone
            accessibleName: qsTr("reg.confirm_password")
            errorText: form.confirmPasswordError
            onEdited: (text) => form.setConfirmPassword(text)
            onSubmitted: page.submit()
        }
        PrimaryButton {
            objectName: "registerContinue"
            width: parent.width
            text: qsTr("sarvoz.continue")
            loading: page.sending
            onClicked: page.submit()
        }
    }

    Column {
        width: parent.width
        spacing: 14
        visible: page.secondStep

        TextInputField {
            id: firstName
            objectName: "registerFirstName"
            width: parent.width
            hint: qsTr("reg.first_name")
            errorText: form.nameError
            onEdited: (text) => form.setName(text)
            onSubmitted: lastName.forceFieldFocus()
        }
        TextInputField {
            id: lastName
            objectName: "registerLastName"
            width: parent.width
            hint: qsTr("reg.last_name")
            errorText: form.lastNameError
            onEdited: (text) => form.setLastName(text)
            onSubmitted: city.forceFieldFocus()
        }
        TextInputField {
            id: city
            objectName: "registerCity"
            width: parent.width
            hint: qsTr("reg.city_txt")
            keyboardAction: Qt.EnterKeyDone
            onSubmitted: page.submit()
        }
        Text {
            width: parent.width
            text: qsTr("reg.you_will_agree")
            color: Theme.linkText
            font.pixelSize: 13
            font.underline: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "registerButton"
            width: parent.width
            text: qsTr("login.reg")
            loading: AuthBloc.busy || page.sending
            onClicked: page.submit()
        }
        Text {
            width: parent.width
            text: qsTr("reg.subtitle")
            color: Theme.secondaryText
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
