import QtQuick
import Varaqon.Common
import Varaqon.Catalogue
import Varaqon.Core

// The home screen: the navigation panel on the left; on the right the header, the selected
// page and the mini player bar.
Item {
    id: home
    objectName: "homePage"

    NavigationPanel {
        id: panel
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        onAboutRequested: aboutDialog.open()
        onLogoutRequested: logoutQuestion.open()
        onOnlySarvozToggled: sarvozChoice.open()
    }

    Item {
        id: main
        anchors { left: panel.right; right: parent.right; top: parent.top; bottom: parent.bottom }

        HomeHeader {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24 }
            // The sign-in dialog (signed out) or the user menu (signed in) opens from here.
            onUserButtonTapped: {}
        }

        PageArea {
            anchors {
                left: parent.left; right: parent.right; top: header.bottom; bottom: miniPlayer.top
                leftMargin: 24; rightMargin: 24; bottomMargin: 24
            }
        }

        // The mini player bar of the audio player sits here.
        Item {
            id: miniPlayer
            objectName: "miniPlayerSlot"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 0
        }
    }

    AboutAppPage { id: aboutDialog }

    // The book page, opened by every tile and reopened after a purchase.
    BookInfoPage {}

    // Screenshots of the shell's pop-ups and session states (scripts/screenshot --scene).
    Timer {
        interval: 50
        running: ApplicationRoot.screenshotScene !== ""
        onTriggered: home.showScene(ApplicationRoot.screenshotScene)
    }

    function showScene(scene) {
        switch (scene) {
        case "about": aboutDialog.open(); break
        case "logout": logoutQuestion.open(); break
        case "languages": header.openLanguageMenu(); break
        case "sarvoz-choice": sarvozChoice.open(); break
        case "message": SnackBar.showFailure(qsTr("toast.no_internet")); break
        case "signed-in": ApplicationRoot.signInForScreenshot(); break
        default:
            if (!catalogueScenes.show(scene) && !sarvozScenes.show(scene))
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
        id: logoutQuestion
        objectName: "logoutQuestion"
        title: qsTr("profile.logout")
        content: qsTr("profile.do_you_exit")
        dialogWidth: 440
        onAccept: {
            logoutQuestion.close()
            if (AuthBloc)
                AuthBloc.logout()
        }
    }

    AppDialog {
        id: sarvozChoice
        objectName: "sarvozChoice"
        dialogWidth: 460
        dialogContent: SelectingSarvozOrOthers {}
    }
}
