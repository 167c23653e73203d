import QtQuick
import Varaqon.Account
import Varaqon.Common
import Varaqon.Catalogue
import Varaqon.Core
import Varaqon.Reading

// The home screen: the navigation panel on the left; on the right the header, the selected
// page and the mini player bar.
Item {
    id: home
    objectName: "homePage"

    NavigationPanel {
        id: panel
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        onAboutRequested: aboutDialog.open()
        onLogoutRequested: accountDialogs.openLogoutQuestion()
        onOnlySarvozToggled: sarvozChoice.open()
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
                    userMenu.open()
                else
                    accountDialogs.openLogin()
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

    AboutAppPage { id: aboutDialog }

    // The book page, opened by every tile and reopened after a purchase.
    BookInfoPage {}

    AccountDialogs { id: accountDialogs }

    UserSettingsPopupContent {
        id: userMenu
        onChangeUsernameChosen: accountDialogs.openChangeUsername()
        onDeleteChosen: accountDialogs.openDeleteQuestion()
        onLogoutChosen: accountDialogs.openLogoutQuestion()
    }
    AudioScenes { id: audioScenes }
    ReaderScenes { id: readerScenes }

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
        case "about": aboutDialog.open(); break
        case "logout": accountDialogs.openLogoutQuestion(); break
        case "languages": header.openLanguageMenu(); break
        case "sarvoz-choice": sarvozChoice.open(); break
        case "message": SnackBar.showFailure(qsTr("toast.no_internet")); break
        case "signed-in": break
        case "login": accountDialogs.openLogin(); break
        case "login-errors": {
            const login = accountDialogs.openLogin() as LoginPage
            login.submit()
            SnackBar.showFailure(qsTr("toast.unauthorized"))
            break
        }
        case "register": accountDialogs.openRegister(null); break
        case "confirm":
            accountDialogs.openConfirm("confirmRegister", "demo@varaqon.uz", null, null)
            break
        case "forgot-password": accountDialogs.openForgotPassword(); break
        case "reset-password": accountDialogs.openResetPassword(); break
        case "change-username": accountDialogs.openChangeUsername(); break
        case "delete-account": accountDialogs.openDeleteQuestion(); break
        case "user-menu": userMenu.open(); break
        case "social-waiting": accountDialogs.openSocialWaiting("google", "screenshot"); break
        default:
            if (!catalogueScenes.show(scene) && !sarvozScenes.show(scene)
                    && !audioScenes.show(scene) && !readerScenes.show(scene))
                console.warn("unknown screenshot scene:", scene)
        }
    }

    CatalogueScenes {
        id: catalogueScenes
        shown: main
    }

    SarvozScenes {
        id: sarvozScenes
        shown: main
    }

    AppDialog {
        id: sarvozChoice
        objectName: "sarvozChoice"
        dialogWidth: 460
        dialogContent: SelectingSarvozOrOthers {}
    }
}
