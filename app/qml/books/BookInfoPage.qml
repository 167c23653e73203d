import QtQuick
import Varaqon.Common
import Varaqon.Core

// The book page, a modal dialog 800 wide over the selected book of the application-wide list
// machine (BookInfoContent). It opens and closes as the book page router asks (a tile, the buy
// flow); its content is built anew at each opening. Escape closes it, and the focus goes back
// to where it was when the page opened (the tile that opened it), with its ring if it had one.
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

    // What had the focus when the page opened, and whether that focus was the keyboard's.
    property Item opener: null
    property bool openerHadRing: false

    onAboutToShow: {
        const focused = dialog.parent && dialog.parent.Window.window
                        ? dialog.parent.Window.window.activeFocusItem : null
        dialog.opener = focused
        dialog.openerHadRing = !!focused && focused["visualFocus"] === true
    }
    onClosed: {
        const opener = dialog.opener
        dialog.opener = null
        if (opener !== null && opener.visible)
            opener.forceActiveFocus(dialog.openerHadRing ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    dialogContent: BookInfoContent {}
}
