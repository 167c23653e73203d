import QtQuick
import QtQuick.Templates as T
import Varaqon.Account
import Varaqon.Catalogue
import Varaqon.Core

// The home screen: the navigation panel on the left; on the right the header, the selected
// page and the mini player bar. The dialogs and menus that are closed at start (about, book
// page, account dialogs, user menu, shop restriction) and the screenshot scenes are made when
// first needed, so that they cost nothing before the first frame.
Item {
    id: home
    objectName: "homePage"

    NavigationPanel {
        id: panel
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        onAboutRequested: home.openDialog(aboutDialog)
        onLogoutRequested: home.accountDialogs().openLogoutQuestion()
        onOnlySarvozToggled: home.openDialog(sarvozChoice)
    }

    Item {
        id: main
        anchors { left: panel.right; right: parent.right; top: parent.top; bottom: parent.bottom }

        HomeHeader {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24 }
            // The sign-in dialog (signed out) or the user menu (signed in) opens from here.
            onUserButtonTapped: {
                if (AuthBloc && AuthBloc.signedIn)
                    home.openDialog(userMenuLoader)
                else
                    home.accountDialogs().openLogin()
            }
        }

        PageArea {
            anchors {
                left: parent.left; right: parent.right; top: header.bottom; bottom: miniPlayer.top
                leftMargin: 24; rightMargin: 24; bottomMargin: 24
            }
        }

        // The mini player bar of the audio player: shown while something is loaded in it.
        AudioPlayerTab {
            id: miniPlayer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        }
    }

    Loader {
        id: aboutDialog
        active: false
        source: "qrc:/qt/qml/Varaqon/Shell/AboutAppPage.qml"
    }

    // The book page, opened by every tile and reopened after a purchase. Made at its first
    // opening; from then on it follows the router by itself.
    Loader {
        id: bookPage
        active: false
        source: "qrc:/qt/qml/Varaqon/Catalogue/BookInfoPage.qml"
    }
    Connections {
        target: BookPageRouter
        function onOpenRequested() {
            if (!bookPage.active)
                home.openDialog(bookPage)
        }
    }

    Loader {
        id: accountDialogsLoader
        active: false
        source: "qrc:/qt/qml/Varaqon/Account/AccountDialogs.qml"
    }

    Loader {
        id: userMenuLoader
        active: false
        source: "qrc:/qt/qml/Varaqon/Shell/UserSettingsPopupContent.qml"
    }
    Connections {
        target: userMenuLoader.item
        ignoreUnknownSignals: true
        function onChangeUsernameChosen() { home.accountDialogs().openChangeUsername() }
        function onDeleteChosen() { home.accountDialogs().openDeleteQuestion() }
        function onLogoutChosen() { home.accountDialogs().openLogoutQuestion() }
    }

    // Makes the dialog or menu of `loader` if it is not made yet, and opens it.
    function openDialog(loader: Loader) {
        loader.active = true
        const dialog = loader.item as T.Popup
        dialog.open()
    }

    function accountDialogs() {
        accountDialogsLoader.active = true
        return accountDialogsLoader.item as AccountDialogs
    }

    // The screenshot scenes, made only when one is asked for.
    Loader {
        id: scenes
        Component.onCompleted: {
            if (ApplicationRoot.screenshotScene !== "")
                scenes.setSource("qrc:/qt/qml/Varaqon/Shell/ShellScenes.qml", { shown: main })
        }
    }

    // Screenshots of the shell's pop-ups and session states (scripts/screenshot --scene).
    Timer {
        interval: 50
        running: ApplicationRoot.screenshotScene !== ""
        onTriggered: home.showScene(ApplicationRoot.screenshotScene)
    }

    // A scene that needs the demo account waits here until the sign-in has ended.
    property string sceneAfterSignIn: ""
    readonly property var signedInScenes: ["signed-in", "user-menu", "change-username", "delete-account"]

    Connections {
        target: AuthBloc
        function onStateChanged() {
            if (home.sceneAfterSignIn !== "" && AuthBloc.signedIn) {
                const scene = home.sceneAfterSignIn
                home.sceneAfterSignIn = ""
                home.showScene(scene)
            }
        }
    }

    function showScene(scene) {
        if (home.signedInScenes.indexOf(scene) >= 0 && !(AuthBloc && AuthBloc.signedIn)) {
            home.sceneAfterSignIn = scene
            ApplicationRoot.signInForScreenshot()
            return
        }
        switch (scene) {
        case "about": home.openDialog(aboutDialog); break
        case "logout": home.accountDialogs().openLogoutQuestion(); break
        case "languages": header.openLanguageMenu(); break
        case "sarvoz-choice": home.openDialog(sarvozChoice); break
        case "message": SnackBar.showFailure(qsTr("toast.no_internet")); break
        case "signed-in": break
        case "login": home.accountDialogs().openLogin(); break
        case "login-errors": {
            const login = home.accountDialogs().openLogin() as LoginPage
            login.submit()
            SnackBar.showFailure(qsTr("toast.unauthorized"))
            break
        }
        case "register": home.accountDialogs().openRegister(null); break
        case "confirm":
            home.accountDialogs().openConfirm("confirmRegister", "demo@varaqon.uz", null, null)
            break
        case "forgot-password": home.accountDialogs().openForgotPassword(); break
        case "reset-password": home.accountDialogs().openResetPassword(); break
        case "change-username": home.accountDialogs().openChangeUsername(); break
        case "delete-account": home.accountDialogs().openDeleteQuestion(); break
        case "user-menu": home.openDialog(userMenuLoader); break
        case "social-waiting": home.accountDialogs().openSocialWaiting("google", "screenshot"); break
        case "focus-ring": home.pressTab(3); break
        default:
            if (!(scenes.item as ShellScenes).show(scene))
                console.warn("unknown screenshot scene:", scene)
        }
    }

    // Moves the keyboard focus `count` steps on as the Tab key does, so that the focus ring shows
    // as the user sees it.
    function pressTab(count: int) {
        let target = home.Window.activeFocusItem ?? home
        for (let step = 0; step < count; ++step)
            target = target.nextItemInFocusChain(true)
        target.forceActiveFocus(Qt.TabFocusReason)
    }

    Loader {
        id: sarvozChoice
        active: false
        source: "qrc:/qt/qml/Varaqon/Shell/SarvozChoiceDialog.qml"
    }
}
