import QtQuick
import Varaqon.Common
import Varaqon.Core

// The code confirmation dialog of a registration, a forgotten password, a username change or an
// account deletion. The server has sent a five-character code to the username; it is typed into
// five cells and sent as soon as the fifth character is in, or by Enter or the button. The
// countdown runs from 03:00; when it has run out a new code can be asked for.
AuthDialogContent {
    id: page
    objectName: "confirmPage"
    // "confirmRegister", "forgotPassword", "changingUsername" or "deleteAccount"
    property string confirmType: "confirmRegister"
    property string username: ""
    // The registration's model (registration only).
    property var registerModel: null
    // function(onSuccess, onError) that asks the server for a new code, or null.
    property var resend: null
    // The server has taken the code (a registration's dialog has already closed itself).
    signal confirmed()

    // Seconds left of the code's three minutes.
    property int remaining: 180
    property bool sending: false

    title: qsTr("login.lg_btn")
    initialFocus: codeInput
    busy: page.sending

    function twoDigits(value: int): string {
        return value < 10 ? "0" + value : String(value)
    }

    function submit() {
        const code = codeInput.text
        if (code.length !== 5 || page.sending || AuthBloc.busy)
            return
        page.sending = true
        const failed = function(message) {
            page.sending = false
            SnackBar.showFailure(message)
            codeInput.text = ""
            codeInput.forceActiveFocus()
        }
        switch (page.confirmType) {
        case "forgotPassword":
            AuthBloc.confirmPassword(code, function() {
                page.sending = false
                page.close()
                page.confirmed()
            }, failed)
            break
        case "changingUsername":
            AuthBloc.confirmChangingUsername(code, function() {
                page.sending = false
                page.confirmed()
            }, failed)
            break
        case "deleteAccount":
            AuthBloc.confirmDelete(code, function() {
                page.sending = false
                page.confirmed()
            }, failed)
            break
        default:
            AuthBloc.confirmRegister(page.registerModel || {}, code, function() {
                page.sending = false
                SnackBar.showSuccess(qsTr("login.welcome"))
                page.close()
                page.confirmed()
            }, failed)
        }
    }

    function askForNewCode() {
        if (typeof page.resend !== "function" || page.sending || AuthBloc.busy)
            return
        page.sending = true
        const ask = page.resend
        ask(function() {
            page.sending = false
            page.remaining = 180
            countdown.restart()
            codeInput.text = ""
            codeInput.forceActiveFocus()
        }, function(message) {
            page.sending = false
            SnackBar.showFailure(message)
        })
    }

    Timer {
        id: countdown
        interval: 1000
        repeat: true
        running: page.visible && page.remaining > 0
        onTriggered: page.remaining = Math.max(0, page.remaining - 1)
    }

    Text {
        objectName: "confirmSentTo"
        width: parent.width
        text: (AuthBloc.usernameType(page.username) === "email" ? qsTr("reg.sent_mail_to_email")
                                                                : qsTr("reg.sent_sms_to_phone")).replace("{}", page.username)
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.pixelSize: 14
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        objectName: "confirmCountdown"
        width: parent.width
        text: page.twoDigits(Math.floor(page.remaining / 60)) + ":" + page.twoDigits(page.remaining % 60)
        textFormat: Text.PlainText
        color: page.remaining > 0 ? Theme.text : Theme.errorText
        font.pixelSize: 38
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("reg.time_left") + " " + text
    }

    CodeInputField {
        id: codeInput
        objectName: "confirmCode"
        width: parent.width
        onCompleted: page.submit()
        onAccepted: page.submit()
    }

    LinkButton {
        objectName: "resendCode"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: page.remaining === 0 && typeof page.resend === "function"
        text: qsTr("reg.resend")
        onClicked: page.askForNewCode()
    }

    PrimaryButton {
        objectName: "confirmButton"
        width: parent.width
        text: qsTr("forget.confirm")
        loading: AuthBloc.busy || page.sending
        onClicked: page.submit()
    }
}
