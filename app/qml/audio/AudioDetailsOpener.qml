import QtQuick
import Varaqon.Core

// Opens an audiobook's details page over the current page. The page shows the catalogue's
// selected book, so the audiobook is selected first and the page pushed once the selection
// has landed.
Item {
    id: opener
    property real pendingId: -1
    readonly property var selected: BookBloc ? BookBloc.book : ({})
    readonly property bool selectionLanded: opener.pendingId >= 0
                                            && opener.selected.bookId === opener.pendingId
    onSelectionLandedChanged: if (opener.selectionLanded) landed.start()

    Timer {
        id: landed
        interval: 0
        onTriggered: opener.push()
    }

    function open(bookId: real) {
        if (!BookBloc)
            return
        if (opener.selected.bookId === bookId) {
            opener.push()
            return
        }
        opener.pendingId = bookId
        BookBloc.selectBook(bookId)
    }

    function push() {
        opener.pendingId = -1
        AppNavigator.push(Qt.resolvedUrl("AudioDetailsPage.qml"))
    }
}
