import QtQuick
import Varaqon.Common
import Varaqon.Core

// The buttons of an e-book whose file is on this computer: read, which closes the book page
// and opens the reader on the file, and delete, which asks first.
Row {
    id: root
    objectName: "bookDownloadedButtons"
    property string bookPath: ""
    // The reader's page, pushed on the root navigator with the book's path.
    property url readerPage: "qrc:/qt/qml/Varaqon/Reading/ReadingPageVertical.qml"
    // Set by the first press: the book page is on its way out, and a second press (or one
    // while the page was still opening) must not open a second reader.
    property bool opening: false
    signal deleteConfirmed()

    spacing: 12

    PrimaryButton {
        objectName: "readButton"
        minimumWidth: 160
        implicitHeight: 52
        text: qsTr("btsheet.read")
        onClicked: root.read()
    }

    OutlinedButton {
        objectName: "deleteBookButton"
        text: qsTr("btsheet.delete")
        onClicked: root.confirmDelete()
    }

    function read() {
        if (root.opening)
            return
        root.opening = true
        BookPageRouter.close()
        // Pushed only once it loads: a route that shows nothing would leave the navigator
        // counting a page that is not there.
        const page = Qt.createComponent(root.readerPage)
        if (page.status !== Component.Ready) {
            console.warn("the reader cannot be opened:", page.errorString())
            return
        }
        AppNavigator.pushWith(root.readerPage, { bookPath: root.bookPath })
    }

    function confirmDelete() {
        let question = null
        // The question closes itself rather than through the navigator, which would close the
        // book page instead if the question had not finished opening.
        question = AppNavigator.showAlertDialog(function() {
            if (question !== null)
                (question as AppDialog).close()
            root.deleteConfirmed()
        }, qsTr("btsheet.delete"), { content: qsTr("btsheet.delete_question"), width: 440 })
    }
}
