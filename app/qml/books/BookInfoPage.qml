import QtQuick
import Varaqon.Common
import Varaqon.Core

// The book page, a modal dialog 800 wide over the selected book of the application-wide list
// machine (BookInfoContent). It opens and closes as the book page router asks (a tile, the buy
// flow); its content is built anew at each opening. Escape closes it, and the focus goes back
// to the tile that opened it (as from every AppDialog).
AppDialog {
    id: dialog
    objectName: "bookInfoPage"
    dialogWidth: 800
    padding: 24
    topPadding: 20

    Connections {
        target: BookPageRouter
        function onOpenRequested() { dialog.open() }
        function onCloseRequested() { dialog.close() }
        // The sign-in dialog opens here once it exists; meanwhile the user is told to sign in.
        function onSignInRequested() { SnackBar.showFailure(qsTr("book.sign_in_to_buy")) }
    }

    dialogContent: BookInfoContent {}
}
