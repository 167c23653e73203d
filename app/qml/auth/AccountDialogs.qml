import QtQuick
import Varaqon.Core

// Opens the account dialogs and leads from one to the next: sign-in, registration, code
// confirmation, forgotten and new password, username change, deletion and sign-out. Each
// dialog is made for one opening and goes away when closed; closeAll() closes every account
// dialog that is open.
Item {
    id: flows
    objectName: "accountDialogs"

    // The account dialogs open now, oldest first.
    property var openDialogs: []

    function closeAll() {
        const open = flows.openDialogs.slice()
        for (let i = open.length - 1; i >= 0; --i) {
            if (open[i])
                open[i].close()
        }
    }

    function show(component: Component, properties): AccountDialogFrame {
        const dialog = component.createObject(flows, properties) as AccountDialogFrame
        dialog.closed.connect(function() {
            if (!flows)
                return
            flows.openDialogs = flows.openDialogs.filter(function(open) { return open !== dialog })
        })
        dialog.open()
        flows.openDialogs = flows.openDialogs.concat([dialog])
        return dialog
    }

    function openLogin(): LoginPage {
        const login = flows.show(loginPage, {}) as LoginPage
        login.forgotPasswordChosen.connect(flows.openForgotPassword)
        login.registerChosen.connect(function() { flows.openRegister(null) })
        login.socialSignInStarted.connect(flows.openSocialWaiting)
        return login
    }

    // Step 1 without a model, step 2 (on top of step 1) with it.
    function openRegister(model): RegisterPage {
        const page = flows.show(registerPage, { registerModel: model }) as RegisterPage
        page.secondStepRequested.connect(flows.openRegister)
        page.registered.connect(function(registered) {
            flows.closeAll()
            flows.openConfirm("confirmRegister", registered.username, registered, function(onSuccess, onError) {
                AuthBloc.registerAccount(registered, onSuccess, onError)
            })
        })
        return page
    }

    // `resend`: function(onSuccess, onError) asking the server for a new code, or null.
    function openConfirm(confirmType: string, username: string, model, resend): ConfirmPage {
        const page = flows.show(confirmPage, { confirmType: confirmType, username: username,
                                               registerModel: model, resend: resend }) as ConfirmPage
        page.confirmed.connect(function() {
            if (confirmType === "forgotPassword")
                flows.openResetPassword()
            else if (confirmType === "changingUsername" || confirmType === "deleteAccount")
                flows.closeAll()
        })
        return page
    }

    function openForgotPassword(): ForgotPasswordPage {
        const page = flows.show(forgotPasswordPage, {}) as ForgotPasswordPage
        page.codeSent.connect(function(username) {
            flows.openConfirm("forgotPassword", username, null, function(onSuccess, onError) {
                AuthBloc.forgotPassword(username, onSuccess, onError)
            })
        })
        return page
    }

    function openResetPassword(): ResetPasswordPage {
        const page = flows.show(resetPasswordPage, {}) as ResetPasswordPage
        page.passwordChanged.connect(flows.openLogin)
        return page
    }

    function openChangeUsername(): ChangingUsernameContent {
        const page = flows.show(changingUsernamePage, { user: AuthBloc.user }) as ChangingUsernameContent
        page.codeSent.connect(function(newUsername, password) {
            flows.openConfirm("changingUsername", newUsername, null, function(onSuccess, onError) {
                AuthBloc.changeUsername(newUsername, password, onSuccess, onError)
            })
        })
        return page
    }

    // Waits for the sign-in started in the browser with `signInState`.
    function openSocialWaiting(service: string, signInState: string): SocialMediaLoginLoading {
        const names = { facebook: "Facebook", google: "Google", yandex: "Yandex" }
        const dialog = flows.show(socialWaitingPage, { service: service,
                                                       displayName: names[service] || service }) as SocialMediaLoginLoading
        AuthBloc.socialLogin(service, signInState, function() {
            if (dialog && dialog.visible)
                dialog.close()
            SnackBar.showSuccess(qsTr("login.welcome"))
        }, function(message) {
            // The user's own cancel needs no message.
            if (message !== "Cancelled")
                SnackBar.showFailure(message)
        })
        return dialog
    }

    // The deletion question: "reader.yes" asks the server for a code, which the confirmation
    // dialog then takes.
    function openDeleteQuestion(): AccountQuestion {
        const question = flows.show(accountQuestion, {
            objectName: "deleteQuestion",
            title: qsTr("profile.doyouwantdelete"),
            text: qsTr("profile.write_delete")
        }) as AccountQuestion
        question.accepted.connect(function() {
            question.busy = true
            AuthBloc.deleteAccount(function() {
                question.busy = false
                question.close()
                const username = AuthBloc.user ? AuthBloc.user.username : ""
                flows.openConfirm("deleteAccount", username, null, function(onSuccess, onError) {
                    AuthBloc.deleteAccount(onSuccess, onError)
                })
            }, function(message) {
                question.busy = false
                SnackBar.showFailure(message, qsTr("toast.error"))
            })
        })
        return question
    }

    // The sign-out question stays open until the server has answered: it closes on success and
    // shows the failure over itself otherwise, the user still signed in.
    function openLogoutQuestion(): AccountQuestion {
        const question = flows.show(accountQuestion, {
            objectName: "logoutQuestion",
            title: qsTr("profile.logout"),
            text: qsTr("profile.do_you_exit")
        }) as AccountQuestion
        question.accepted.connect(function() {
            question.busy = true
            AuthBloc.logout(function() {
                question.busy = false
                question.close()
            }, function(message) {
                question.busy = false
                SnackBar.showFailure(message, qsTr("toast.error"))
            })
        })
        return question
    }

    Component { id: loginPage; LoginPage {} }
    Component { id: registerPage; RegisterPage {} }
    Component { id: confirmPage; ConfirmPage {} }
    Component { id: forgotPasswordPage; ForgotPasswordPage {} }
    Component { id: resetPasswordPage; ResetPasswordPage {} }
    Component { id: changingUsernamePage; ChangingUsernameContent {} }
    Component { id: socialWaitingPage; SocialMediaLoginLoading {} }
    Component { id: accountQuestion; AccountQuestion {} }
}
